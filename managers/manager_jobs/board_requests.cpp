/*
 * Decides what a club's board says to its manager's request and sends the reply as a news item.
 * make_request is the way in: it gets the record through take_record, seeds the shared generator,
 * turns away repeated or too frequent requests at a cost in confidence, and hands what is left to
 * one of the decide methods. These draw from that generator in sequence, so the order of the draws
 * is part of the result. Records stay in the list until end_league_season, clear or a later
 * manager's request removes them, and write and read carry them through a stream in one fixed
 * field order.
 */
#include "managers/manager_jobs/board_requests.h"

#include "competitions/comp.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/human_non_player.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "managers/manager_jobs/manager_manager.h"
#include "news/kinds/board_request_news.h"
#include "news/news.h"

namespace {

constexpr uint32_t request_draws = 7;
// Written after a person's index; write also puts it after the -1 that stands in when there is no
// database, so the field keeps its five bytes.
constexpr uint8_t person_index_kind = 0;
// A board of a league of this unique id keeps the transfer and wage budgets to itself.
constexpr int32_t restricted_league_id = 40;

// The replies of the board's news.
namespace replies {
// These values go into the news item as they are, so renumbering one changes which reply the item
// is set up with.
constexpr uint8_t no_finances = 0;
constexpr uint8_t granted = 1;
constexpr uint8_t cannot_afford = 2;
constexpr uint8_t asked_again = 3;
constexpr uint8_t refused = 4;
constexpr uint8_t already_granted = 6;
constexpr uint8_t stadium_not_owned = 7;
constexpr uint8_t beyond_tolerance = 10;
constexpr uint8_t not_from_him = 11;
constexpr uint8_t tolerance_reached = 12;
} // namespace replies

// Without a news object the reply is dropped silently. The callers do not learn of it, so flags
// and confidence change just the same.
void answer(CLUB *club, uint8_t kind, uint8_t reply)
{
    NEWS *news = get_news();
    if (!news)
        return;
    BOARD_REQUEST_NEWS item;
    item.setup(club, kind, reply);
    news->send_news_to_club(item, club);
}

// A club without a division counts as unrestricted.
bool is_restricted(const CLUB *club)
{
    const COMP *league = club->get_division();
    return league && league->get_unique_id() == restricted_league_id;
}

// Anyone who is not a non-player counts as 0, which fails the wage request's floor of 5000.
int32_t national_reputation(PERSON *person)
{
    const NON_PLAYER *staff = PERSON::as_non_player(person);
    return staff ? staff->get_home_reputation() : 0;
}

// Lets callers pass a missing chairman straight in; he then counts as 0 in the sums.
int32_t staff_attribute(const NON_PLAYER *staff, int32_t index)
{
    return staff ? staff->get_attribute(index) : 0;
}

} // namespace

// The pointer leads into this record, so it must not be kept once the record is removed.
// make_request dereferences it unchecked, relying on its own test of the kind against kind_count.
uint8_t *MANAGER_REQUEST_INFORMATION::granted_flag(uint8_t kind)
{
    switch (kind) {
    case board_requests::more_time:
        return &more_time_granted;
    case board_requests::transfer_funds:
        return &transfer_funds_granted;
    case board_requests::wage_budget:
        return &wage_funds_granted;
    case board_requests::stadium:
        return &stadium_granted;
    case board_requests::training_facilities:
        return &training_granted;
    default:
        return nullptr;
    }
}

void board_request_name(int32_t kind, RAW_STRING &output)
{
    // Indexed by the kind's value, so the order matters, and raising kind_count without adding a
    // name here would read past the table.
    static const char *const names[] = {
        "Extra time to rebuild the squad", "Make extra transfer funds available", "Make extra funds for wages available",
        "Expand the stadium", "Improve training facilities",
    };
    if (kind >= 0 && kind < BOARD_REQUESTS::kind_count)
        output.translate(names[kind], 0);
    else if (kind == 255)
        output.translate("Relationship Classes", 0);
}

// The manager must match as well as the club: a predecessor's record can still be in the list
// until the new man's first request clears it, and it must not pass for his.
MANAGER_REQUEST_INFORMATION *BOARD_REQUESTS::find_request(const CLUB *club) const
{
    const PERSON *manager = club ? club->get_manager() : nullptr;
    for (int32_t i = requests.get_count() - 1; i >= 0; --i) {
        MANAGER_REQUEST_INFORMATION *record = requests.get(i);
        if (record->club == club && record->manager == manager)
            return record;
    }
    return nullptr;
}

// Returns the pair's record, creating it on the first request. The list keeps ownership, so
// callers must not delete the result. Walking backwards means a removal shifts only entries
// already visited.
MANAGER_REQUEST_INFORMATION *BOARD_REQUESTS::take_record(CLUB *club, PERSON *manager)
{
    // A record of the club's former manager is his, not the new man's: it goes.
    for (int32_t i = requests.get_count() - 1; i >= 0; --i) {
        MANAGER_REQUEST_INFORMATION *record = requests.get(i);
        if (record->club != club)
            continue;
        if (record->manager == manager)
            return record;
        requests.remove(i, true, true);
    }
    auto *record = new MANAGER_REQUEST_INFORMATION;
    record->manager = manager;
    record->club = club;
    // A record the list did not take has no other owner, so it is deleted here.
    if (requests.add(record) < 0) {
        delete record;
        return nullptr;
    }
    return record;
}

bool BOARD_REQUESTS::make_request(CLUB *club, uint8_t kind)
{
    PERSON *manager = club ? club->get_manager() : nullptr;
    if (!manager)
        return false;
    // These tests come before take_record, so a request turned down here leaves no record, no news
    // and no loss of confidence.
    if (kind >= kind_count || !dynamic_cast<HUMAN_NON_PLAYER *>(manager) ||
        !MANAGER_MANAGER::is_request_available(kind, is_restricted(club)))
        return false;
    MANAGER_REQUEST_INFORMATION *record = take_record(club, manager);
    if (!record)
        return false;
    // The seed is built from the club, the kind and the count before this request is added. Club
    // index 300 asking for kind 3 with two earlier requests gives 0x0302012C: kind in the top
    // byte, count in the next, index below. Moving this after the increment would change the
    // draws.
    random.set_seed(MANAGER_MANAGER::make_seed(static_cast<uint32_t>(club->get_index()) ^ (uint32_t(kind) << 24) ^
                                                   (uint32_t(record->request_count) << 16),
                                               request_draws));

    // Saved before last_kind is overwritten; otherwise the test for a repeat below would match
    // every request.
    const uint8_t previous = record->last_kind;
    record->last_kind = kind;
    const NON_PLAYER *chairman = club->get_chairman();
    // A chairman's attribute of 12 gives (12 >> 2) + 1 = 4: requests one to three are considered,
    // the fourth gets tolerance_reached, and later ones beyond_tolerance. Without a chairman the
    // figure is 3.
    const int32_t tolerance = chairman ? (staff_attribute(chairman, 9) >> 2) + 1 : 3;
    // Requests that are then turned down count too. The count stops at 255, because wrapping to 0
    // would make the manager look like a newcomer and restore the board's patience.
    if (record->request_count < 255)
        ++record->request_count;
    const int32_t n = record->request_count;

    // Tested before the repeat check, so asking again for something already granted costs 50
    // rather than 250.
    if (*record->granted_flag(kind)) {
        answer(club, kind, replies::already_granted);
        adjust_board_confidence(club, -50);
        return false;
    }
    // Only two requests of the same kind in a row match. Transfer funds, wages, then transfer
    // funds again passes this test, though each still counts towards the tolerance.
    if (kind == previous) {
        answer(club, kind, replies::asked_again);
        adjust_board_confidence(club, -250);
        return false;
    }
    if (n == tolerance) {
        answer(club, kind, replies::tolerance_reached);
        adjust_board_confidence(club, -50);
        return false;
    }
    if (n > tolerance) {
        answer(club, kind, replies::beyond_tolerance);
        adjust_board_confidence(club, -500);
        return false;
    }
    const int32_t national = national_reputation(manager);
    // Either 6250 or coming within 750 of the club's reputation is enough. At a club of 5000 a
    // manager needs 4250; at one of 9000 he needs 6250, not 8250. More time is exempt, as it rests
    // on confidence and length of service.
    if (kind != board_requests::more_time && national < 6250 && national < club->get_reputation() - 750) {
        answer(club, kind, replies::not_from_him);
        adjust_board_confidence(club, -50);
        return false;
    }
    switch (kind) {
    case board_requests::more_time:
        return decide_more_time(club, manager, *record);
    case board_requests::transfer_funds:
        return decide_transfer_funds(club, *record);
    case board_requests::wage_budget:
        return decide_wage_funds(club, manager, *record);
    case board_requests::stadium:
        return decide_stadium(club, *record);
    // With kinds of kind_count and above already turned away, the one left for this branch is
    // training facilities.
    default:
        return decide_training(club, *record);
    }
}

// Weighs confidence against a first year at the club. At 4000 after 200 days the time is granted;
// at 7000 it is refused however long he has served. The grant takes effect through the job
// details, while the record's flag makes make_request turn away a second request.
bool BOARD_REQUESTS::decide_more_time(CLUB *club, PERSON *manager, MANAGER_REQUEST_INFORMATION &record)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    MANAGER_DETAILS *details = jobs ? jobs->get_details(club) : nullptr;
    const uint8_t kind = board_requests::more_time;
    // The grant is stored in the job details, so without them there is nothing to grant it on.
    if (!details) {
        answer(club, kind, replies::refused);
        record.more_time_granted = 0;
        return false;
    }
    const int32_t confidence = get_board_confidence(club);
    const bool settling_in = manager->get_days_at_club(false) < 365;
    if (confidence < 6500 && settling_in) {
        answer(club, kind, replies::granted);
        record.more_time_granted = 1;
        details->grant_more_time();
        return true;
    }
    if (confidence > 6500) {
        answer(club, kind, replies::refused);
        record.more_time_granted = 0;
        return false;
    }
    if (confidence == 6500 && settling_in) {
        answer(club, kind, replies::not_from_him);
        record.more_time_granted = 1;
        details->grant_more_time();
        return true;
    }
    // Reached by a manager of 365 days or more whose confidence is 6500 or lower; no news item
    // goes out on this path.
    record.more_time_granted = 0;
    return false;
}

bool BOARD_REQUESTS::decide_transfer_funds(CLUB *club, MANAGER_REQUEST_INFORMATION &record)
{
    const uint8_t kind = board_requests::transfer_funds;
    CLUB_FINANCE_BASE *finance = club->get_finance();
    if (!finance)
        return false;
    if (record.transfer_funds_granted) {
        answer(club, kind, replies::already_granted);
        return false;
    }
    const int64_t r = club->get_reputation();
    const int64_t balance = finance->get_balance();
    if (balance < 2500000) {
        answer(club, kind, replies::cannot_afford);
        return false;
    }
    const NON_PLAYER *chairman = club->get_chairman();
    // A draw of 0 is the refusal, so the number passed in sets how likely it is. This draw comes
    // before the one on the amount, and swapping them would change results for the same seed.
    if (random.get_number(chairman ? chairman->get_attribute_2() : 5) == 0) {
        answer(club, kind, replies::refused);
        return false;
    }
    // The most a club may hold and still be helped; a richer one is told no. Reputation 6000 gives
    // 3,750,000 and 8000 gives 15,000,000.
    const int64_t limit = r >= 7501 ? r * 5000 - 25000000 : r < 5251 ? r * 100 - 450000 : r * 1000 - 2250000;
    if (balance > limit) {
        answer(club, kind, replies::refused);
        return false;
    }
    // The sum to add. At reputation 8000 it is 7,500,000: a balance of 10,000,000 covers it and is
    // granted without another draw, while 5,000,000 falls short and needs a draw of 0 to go
    // through.
    const int64_t amount = r >= 7501 ? r * 5000 - 32500000 : r < 4251 ? r * 100 + 50000 : r * 1000 - 2250000;
    if (balance < amount && random.get_number(chairman ? staff_attribute(chairman, 1) : 10) != 0) {
        answer(club, kind, replies::cannot_afford);
        return false;
    }
    // Only the transfer budget is raised here; the balance is just read.
    finance->add_to_transfer_budget(saturate_money(amount));
    answer(club, kind, replies::granted);
    return true;
}

bool BOARD_REQUESTS::decide_wage_funds(CLUB *club, PERSON *manager, MANAGER_REQUEST_INFORMATION &record)
{
    const uint8_t kind = board_requests::wage_budget;
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    if (!finance)
        return false;
    const int32_t national = national_reputation(manager);
    // Both conditions must hold here, unlike the either-or test in make_request. At a club of 8500
    // a manager of 6250 gets past make_request but needs 7000 here; at a club of 5000 he needs
    // 5000 although 4250 got him this far.
    if (national < 5000 || national < club->get_reputation() - 1500) {
        answer(club, kind, replies::not_from_him);
        return false;
    }
    if (record.wage_funds_granted) {
        answer(club, kind, replies::already_granted);
        return false;
    }
    if (finance->get_wage_guideline(nullptr, 1, 0) >= 75001) {
        answer(club, kind, replies::refused);
        return false;
    }
    const NON_PLAYER *chairman = club->get_chairman();
    // The higher the chairman's attribute, the lower the starting chance; with no chairman it is
    // 10. An attribute of 4 in financial state 2 gives 10 - 4 + 15 = 21.
    int32_t chance = 10 - staff_attribute(chairman, 1);
    switch (finance->get_financial_state()) {
    case 2:
        chance += 15;
        break;
    case 4:
        chance += 10;
        break;
    case 8:
        chance += 5;
        break;
    case 16:
        chance -= 5;
        break;
    default:
        chance -= 15;
        break;
    }
    // Two draws are compared, and the first must be strictly lower to win; a tie is a refusal.
    // Keeping it in a variable fixes which draw is taken first.
    const int32_t draw = random.get_number(100);
    if (draw >= random.get_number(chance)) {
        answer(club, kind, replies::refused);
        return false;
    }
    if (chairman) {
        const int32_t personal = chairman->get_attribute_2();
        record.wage_level = static_cast<uint8_t>(personal < 6 ? 5 : personal - 5);
    } else {
        record.wage_level = static_cast<uint8_t>(random.get_number(10) + 5);
    }
    answer(club, kind, replies::granted);
    return true;
}

bool BOARD_REQUESTS::decide_stadium(CLUB *club, MANAGER_REQUEST_INFORMATION &record)
{
    const uint8_t kind = board_requests::stadium;
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    if (!finance)
        return false;
    const STADIUM *stadium = club->get_stadium();
    if (!stadium) {
        answer(club, kind, replies::stadium_not_owned);
        record.stadium_granted = 0;
        return false;
    }
    if (record.stadium_granted) {
        answer(club, kind, replies::already_granted);
        return false;
    }
    if (!club->owns_ground()) {
        answer(club, kind, replies::stadium_not_owned);
        record.stadium_granted = 0;
        return false;
    }
    const int64_t capacity = stadium->capacity;
    if (capacity >= 75001) {
        answer(club, kind, replies::refused);
        record.stadium_granted = 0;
        return false;
    }
    // The balance the club must hold for its present size: 2,500,000 at 12,000 places, 5,000,000
    // at 20,000 and 7,500,000 at 30,000. It is a condition only; nothing is deducted here.
    const int64_t needed = capacity >= 25001 ? 7500000 : capacity >= 15001 ? 5000000 : 2500000;
    if (finance->get_balance() < needed) {
        answer(club, kind, replies::cannot_afford);
        record.stadium_granted = 0;
        return false;
    }
    // Attendance must be above 85 percent of capacity: with 20,000 places the mark is 17,000, and
    // an average of exactly 17,000 is not enough. Multiplying before dividing keeps the integer
    // result from collapsing to 0.
    const bool crowded = capacity * 85 / 100 < club->average_attendance;
    const NON_PLAYER *chairman = club->get_chairman();
    // The draw is taken only for a crowded ground, and here 0 means refusal.
    if (crowded && random.get_number(chairman ? chairman->get_attribute_2() : 5) != 0) {
        answer(club, kind, replies::granted);
        record.stadium_granted = 1;
        // A chairman's word is not yet money spent: his grant answers false.
        return !chairman;
    }
    answer(club, kind, replies::refused);
    record.stadium_granted = 0;
    return false;
}

bool BOARD_REQUESTS::decide_training(CLUB *club, MANAGER_REQUEST_INFORMATION &record)
{
    const uint8_t kind = board_requests::training_facilities;
    if (record.training_granted) {
        answer(club, kind, replies::already_granted);
        return false;
    }
    const CLUB_FINANCE_BASE *finance = club->get_finance();
    if (!finance) {
        answer(club, kind, replies::no_finances);
        return false;
    }
    const int64_t level = club->training_facilities;
    const int64_t r = club->get_reputation();
    const int64_t balance = finance->get_balance();
    // The price of entry rises with the present level: 250,000 at level 0 and 1,500,000 at level
    // 10.
    if (balance < 125000 * (level + 2)) {
        answer(club, kind, replies::cannot_afford);
        return false;
    }
    // Each band allows a higher level to a better known club, and the last goes by money instead.
    // Reputation 5000 qualifies at level 12 through the second band; at level 15 it does not and
    // depends on the chairman.
    const bool deserved = (r >= 7251 && level <= 19) || (r >= 4751 && level <= 14) || (r >= 3251 && level <= 9) ||
                          (balance >= 1250001 && level <= 5);
    if (!deserved) {
        const NON_PLAYER *chairman = club->get_chairman();
        // Willingness falls as the level rises. A chairman's attribute of 12 at level 15 gives 12
        // - 15 + 10 = 7, so a draw up to 7 passes and 8 is refused; without a chairman it would be
        // 5.
        const int64_t willing = chairman ? chairman->get_attribute_2() - level + 10 : 20 - level;
        if (willing < random.get_number(20)) {
            answer(club, kind, replies::refused);
            return false;
        }
    }
    answer(club, kind, replies::granted);
    // Only the flag is set: the club's training level is read above but not raised here.
    record.training_granted = 1;
    return true;
}

// Goes from the end so that removals do not skip a record. Without the manager jobs object only
// the club's present league and division can be compared.
void BOARD_REQUESTS::end_league_season(COMP *comp)
{
    const MANAGER_MANAGER *jobs = get_manager_manager();
    for (int32_t i = requests.get_count() - 1; i >= 0; --i) {
        const CLUB *club = requests.get(i)->club;
        // The null test must come first, as the club is dereferenced right after it. The continue
        // matters too: once the record is removed, index i no longer refers to it.
        if (!club || club->get_league_comp() == comp || club->get_division() == comp) {
            requests.remove(i, true, true);
            continue;
        }
        // The season's promotions and relegations have already moved the club on: the
        // league's final table tells whether it played its season there.
        const MANAGER_DETAILS *details = jobs ? jobs->get_details(club) : nullptr;
        // Needed only as an output argument; whether a place was found is what decides.
        LEAGUE_PLACE place;
        if (details && details->find_table_place(comp, place))
            requests.remove(i, true, true);
    }
}

// Each record takes 24 bytes in exactly the order read expects, so a field added here must also go
// into read and record_size. The chain stops at the first failed write, leaving the stream with
// part of a record.
bool BOARD_REQUESTS::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!stream.write_long(requests.get_count()))
        return false;
    for (int32_t i = 0; i < requests.get_count(); ++i) {
        const MANAGER_REQUEST_INFORMATION &record = *requests.get(i);
        const bool written =
            DATABASE::write_club_reference(record.club, stream) &&
            (database ? database->write_person_reference(record.manager, stream, person_index_kind)
                      : stream.write_long(-1) && stream.write_char(person_index_kind)) &&
            stream.write_char(record.request_count) && stream.write_char(record.more_time_granted) &&
            stream.write_char(record.transfer_funds_granted) && stream.write_char(record.wage_funds_granted) &&
            stream.write_char(record.stadium_granted) && stream.write_char(record.training_granted) &&
            stream.write_char(record.wage_level) && stream.write_long(record.value) && record.date.pack(stream);
        if (!written)
            return false;
    }
    return true;
}

bool BOARD_REQUESTS::read(DATA_STREAM &stream, int32_t stream_length)
{
    DATABASE *database = get_database();
    int32_t count = 0;
    if (!stream.read_long(count) || count < 0)
        return false;
    const int64_t left = static_cast<int64_t>(stream_length) - stream.tell();
    // Checked before any record is allocated, so a damaged count cannot cause a huge load. The
    // product is 64-bit because 200,000,000 records of 24 bytes would overflow 32 bits. An empty
    // list loads even without a database.
    if (static_cast<int64_t>(count) * record_size > left || (count > 0 && !database))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto *record = new MANAGER_REQUEST_INFORMATION;
        // Added before it is filled, so the list already owns the record if a later field fails. A
        // failed read therefore leaves the records so far in the list, the last possibly half
        // filled.
        if (requests.add(record) < 0) {
            delete record;
            return false;
        }
        const bool read =
            database->read_club_reference(record->club, stream) &&
            database->read_person_reference(record->manager, stream) && stream.read_char(record->request_count) &&
            stream.read_char(record->more_time_granted) && stream.read_char(record->transfer_funds_granted) &&
            stream.read_char(record->wage_funds_granted) && stream.read_char(record->stadium_granted) &&
            stream.read_char(record->training_granted) && stream.read_char(record->wage_level) &&
            stream.read_long(record->value) && record->date.unpack(stream);
        if (!read)
            return false;
    }
    return true;
}
