/*
 * Turns a contract summary into display text, reads the contract and transfer blocks of the reply,
 * and orders the linked persons. Both readers take fields in the exact order the server writes
 * them, so a change to either side's order has to be made on both. Each stops at the first failed
 * read and returns false, leaving the fields read so far in place. Counted lists trust a leading
 * byte, while club, offer and nation lists run until a null reference.
 */
#include "game_screens/person_screen_records.h"

#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/scouted_person_tag.h"
#include "foundation/cash.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

void PS_CONTRACT::get_kind_text(RAW_STRING &output) const
{
    // Age is tested before the kind, so a player of 16 on loan gets "Youth Contract" and not "Loan
    // Contract". At 17 the same contract falls through to the later tests.
    if (kind != no_contract && age <= 16) {
        output.translate("Youth Contract", 0);
        return;
    }
    if (end_date.get_year() == empty_year && end_date.get_day_of_year() == 1) {
        output.translate(full_time ? "Full Time Month To Month Contract" : "Part Time Month To Month Contract", 0);
        return;
    }
    switch (kind) {
    case loan_kind:
        output.translate("Loan Contract", 0);
        return;
    case trial_kind:
        output.translate("Trial Contract", 0);
        return;
    case full_kind:
        output.translate(full_time ? "Full Time Contract" : "Part Time Contract", 0);
        return;
    default:
        output.translate("N/A", 0);
        return;
    }
}

bool PS_CONTRACT::get_bonus_text(int32_t bonus, RAW_STRING &output) const
{
    static const char *const templates[4] = {
        "<%cash#1-roundsmall-long> appearance bonus",
        "<%cash#1-roundsmall-long> goal bonus",
        "<%cash#1-roundsmall-long> assist bonus",
        "<%cash#1-roundsmall-long> clean sheet bonus",
    };
    // The range is tested before the array is read, so an index of -1 or 4 never reaches bonuses.
    // The templates stand in the same order as bonuses: index 1 is the goal bonus in both.
    if (bonus < 0 || bonus > 3 || bonuses[bonus] == 0)
        return false;
    output.translate(templates[bonus], 0);
    // The cash goes in after the translation because it fills the placeholder numbered 1 in that
    // text.
    output.insert_cash(1, CASH(bonuses[bonus]));
    return true;
}

namespace {

// Lists that run to a null reference stop here at the latest, whatever the stream holds.
constexpr int32_t open_list_limit = 32767;

bool read_date(DATA_STREAM &stream, QV_SHORT_DATE &date)
{
    return date.unpack(stream);
}

bool read_language_list(DATA_STREAM &stream, DATABASE &database, std::vector<const LANGUAGE *> &list)
{
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        LANGUAGE *language = nullptr;
        if (!database.read_language_reference(language, stream))
            return false;
        list.push_back(language);
    }
    return true;
}

} // namespace

bool PS_CONTRACT::read(DATA_STREAM &stream, DATABASE &database)
{
    clauses.clear();
    if (!stream.read_char(kind))
        return false;
    // A kind of -1 is the whole block. The clauses are already emptied by then, but the other
    // fields keep whatever they held before the call.
    if (kind == no_contract)
        return true;
    if (!stream.read_char(full_time) || !stream.read_long(wage) || !read_date(stream, start_date) ||
        !read_date(stream, end_date) || !stream.read_char(protected_flag) || !stream.read_char(squad_status))
        return false;
    for (int32_t &bonus : bonuses)
        if (!stream.read_long(bonus))
            return false;
    uint8_t count = 0;
    if (!stream.read_char(count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        CONTRACT_CLAUSE clause;
        if (!stream.read_char(clause.kind) || !stream.read_long(clause.value))
            return false;
        clauses.push_back(clause);
    }
    return stream.read_char(age);
}

bool PS_TRANSFER_INFO::read(DATA_STREAM &stream, DATABASE &database)
{
    clubs.clear();
    club_jobs.clear();
    offers.clear();
    languages.clear();
    basic_languages.clear();
    nations.clear();
    // The raw pointers go before the store that owns their tags, so none is left pointing at a
    // freed report.
    scout_reports.clear();
    report_store.clear();
    has_arranged_transfer = 0;
    arranged_transfer = PS_TRANSFER();
    // The null reference must come within the first 32767 reads, so a list holds at most 32766
    // clubs. The offers and nations below follow the same rule.
    for (int32_t i = 0;; ++i) {
        CLUB *club = nullptr;
        if (i >= open_list_limit || !database.read_club_reference(club, stream))
            return false;
        if (!club)
            break;
        uint8_t job = 0;
        if (!stream.read_char(job))
            return false;
        clubs.push_back(club);
        club_jobs.push_back(job);
    }
    for (int32_t i = 0;; ++i) {
        TEAM_BASE *team = nullptr;
        if (i >= open_list_limit || !database.read_team_reference(team, stream))
            return false;
        if (!team)
            break;
        PS_TRANSFER offer;
        offer.team = team;
        if (!stream.read_long(offer.amount) || !stream.read_char(offer.not_the_player) ||
            !read_date(stream, offer.date) || !stream.read_char(offer.loan))
            return false;
        offers.push_back(offer);
    }
    if (!stream.read_char(has_arranged_transfer))
        return false;
    // The agreed move carries no loan flag, unlike an offer, so its loan field stays 0 from the
    // reset above.
    if (has_arranged_transfer) {
        TEAM_BASE *team = nullptr;
        if (!database.read_team_reference(team, stream) || !stream.read_long(arranged_transfer.amount) ||
            !stream.read_char(arranged_transfer.not_the_player) || !read_date(stream, arranged_transfer.date))
            return false;
        arranged_transfer.team = team;
    }
    if (!stream.read_char(availability) || !read_language_list(stream, database, languages) ||
        !read_language_list(stream, database, basic_languages))
        return false;
    for (int32_t i = 0;; ++i) {
        NATION *nation = nullptr;
        if (i >= open_list_limit || !database.read_nation_reference(nation, stream))
            return false;
        if (!nation)
            break;
        nations.push_back(nation);
    }
    uint8_t report_count = 0;
    if (!stream.read_long(value) || !stream.read_long(asking_price) || !stream.read_char(report_count))
        return false;
    bool reports_whole = true;
    for (int32_t i = 0; i < report_count; ++i) {
        auto tag = std::make_shared<SCOUTED_PERSON_TAG>();
        if (!tag->unpack(stream)) {
            reports_whole = false;
            break;
        }
        // The shared pointer keeps the tag at a fixed address, so the raw pointer stays good when
        // either vector grows. A copy of this record shares the tags too.
        report_store.push_back(tag);
        scout_reports.push_back(tag.get());
    }
    // A report that does not read leaves the stream where nothing after it can be found.
    return reports_whole && stream.read_char(offer_policy) && stream.read_char(free_transfer_pending);
}

// Staff have kind -1, which would sort first as a number, so that case is decided apart: kinds 2,
// -1 and 0 come out as 0, 2, -1. When only one side is staff, the other goes before it. Equal
// kinds, staff included, fall back to the name comparison.
bool ps_linked_person_before(const PS_LINKED_PERSON &a, const PS_LINKED_PERSON &b)
{
    if (a.team_kind != b.team_kind) {
        if (a.team_kind == -1 || b.team_kind == -1)
            return b.team_kind == -1;
        return a.team_kind < b.team_kind;
    }
    return compare_person_names(&a.person, &b.person) < 0;
}
