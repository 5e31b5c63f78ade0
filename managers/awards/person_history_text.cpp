// A career history line in words: the template of its kind, chosen by its values, with
// its references and numbers filled in.
#include "managers/awards/person_history.h"

#include "competitions/comp.h"
#include "competitions/comp_records.h"
#include "competitions/fixture_name.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"

namespace {

namespace kinds = person_history_kinds;

// Stands in for a reference that is none, so that its placeholder reads as nothing
// rather than as the raw placeholder.
class NO_VALUE : public STRING_CLIENT
{
public:
    // Keeps the pointer and not a copy of the name, so the name must outlive the object; the
    // callers here pass literals.
    explicit NO_VALUE(const char *type) : type(type) {}
    uint8_t get_text(RAW_STRING &output, const char *) const override
    {
        output = RAW_STRING();
        return 0;
    }
    const char *get_type_name() const override { return type; }

private:
    const char *type;
};

void insert_reference(RAW_STRING &text, const STRING_CLIENT *value, const char *type)
{
    const NO_VALUE none(type);
    text.insert_client(1, value ? value : &none);
}

// The stage or round name that a cup run line stored by index. The -1 written for a missing name,
// and any index past the table, give none, which get_text passes on to the fixture name.
STAGE_NAME *stage_name_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *names = database ? database->get_table(table_ids::stage_names) : nullptr;
    if (!names || index < 0 || index >= names->get_count())
        return nullptr;
    return dynamic_cast<STAGE_NAME *>(names->get_record(index));
}

// "1997/98" for a season that spans into the year, the year alone when it does not.
RAW_STRING season_text(int32_t year_value, int32_t span_value)
{
    // The values are 32-bit in the record; year and span are narrowed to 16 and 8 bits before any
    // arithmetic.
    const int16_t year = static_cast<int16_t>(year_value);
    const int8_t span = static_cast<int8_t>(span_value);
    RAW_STRING season;
    if (span == 0) {
        season.format("%d", static_cast<int>(year));
        return season;
    }
    season.translate("<%number#1>/<%number#2-02>", 0);
    // Year 1998 with span 1 gives 1998 - 1 = 1997 and 1998 % 100 = 98, so "1997/98"; year 2000
    // with span 1 gives 1999 and 0.
    season.insert_number(1, year - span);
    season.insert_number(2, year % 100);
    return season;
}

RAW_STRING job_title(int32_t job)
{
    RAW_STRING title;
    job_title_text(title, static_cast<uint8_t>(job), false);
    return title;
}

// Kinds 60 and 61: the person moved, the other team, the fee and the job title.
void insert_move_arguments(RAW_STRING &text, const PERSON_HISTORY &line)
{
    // The same four arguments are offered whichever template was chosen, though some templates
    // lack a place for them: "Signed <%person#1> in free transfer" takes just the person.
    text.insert_cash(1, CASH(line.value0));
    insert_reference(text, line.person, "person");
    insert_reference(text, line.team_b, "team");
    text.insert_string(1, job_title(line.value2));
}

// Picks the wording from value0 (the fee), value1 (non-zero for a part exchange) and value2 (the
// job). The order of the tests matters, as the first that fits wins: a player with a fee of 500000
// and value1 of 1 reads as bought for the fee in part exchange, the same player with no fee as
// bought in part exchange alone.
const char *signing_template(const PERSON_HISTORY &line)
{
    const bool exchange = line.value1 != 0;
    const uint8_t job = static_cast<uint8_t>(line.value2);
    if (line.value0 > 0 && job_is_player(job))
        return exchange
                   ? "Bought <%person#1> from <%team#1-short> for <%cash#1-roundlarge-long> (part exchange)"
                   : "Bought <%person#1> from <%team#1-short> for <%cash#1-roundlarge-long>";
    // Reached without a fee or for someone who is not a player, so a fee paid for a staff member
    // does not show in the text.
    if (exchange)
        return "Bought <%person#1> from <%team#1-short> (part exchange)";
    // A staff member's move reads as his new job, whatever club he came from.
    if (job_has_staff_role(job))
        return "Hired <%person#1> as <%string#1 - job title(e.g.physio)>";
    if (line.team_b)
        return "Signed <%person#1> from <%team#1-short> in free transfer";
    return "Signed <%person#1> in free transfer";
}

// The other side of signing_template, on the same three values, but the job is tested first:
// whoever is not a player reads as lost to a new job, whatever the fee or exchange.
const char *letting_go_template(const PERSON_HISTORY &line)
{
    const bool exchange = line.value1 != 0;
    if (!job_is_player(static_cast<uint8_t>(line.value2)))
        return "Lost <%person#1> to <%team#1-short> as <%string#1 - job title(e.g.physio)>";
    if (line.value0 > 0)
        return exchange ? "Sold <%person#1> to <%team#1-short> for <%cash#1-roundlarge-long> (part exchange)"
                        : "Sold <%person#1> to <%team#1-short> for <%cash#1-roundlarge-long>";
    if (exchange)
        return "Sold <%person#1> to <%team#1-short> (part exchange)";
    // No fee and no exchange are left here. Without another team the player was simply let go, and
    // the template must not ask for a team.
    if (line.team_b)
        return "Released <%person#1> to <%team#1-short> on free transfer";
    return "Released <%person#1> on free transfer";
}

// The same move told from the person's own side, so no template here names him.
const char *club_change_template(const PERSON_HISTORY &line)
{
    // Tested before all else: each wording below names the new club, so a line without one reads
    // as a release even if it carries a fee.
    if (!line.team_b)
        return "Released on free transfer";
    const bool exchange = line.value1 != 0;
    const bool player = job_is_player(static_cast<uint8_t>(line.value2));
    if (line.value0 > 0 && player)
        return exchange ? "Bought by <%team#1-short> for <%cash#1-roundlarge-long> (part exchange)"
                        : "Bought by <%team#1-short> for <%cash#1-roundlarge-long>";
    // Also taken by a staff member with value1 set; the last wording is left for staff who moved
    // without an exchange.
    if (exchange)
        return "Bought by <%team#1-short> in part exchange";
    if (player)
        return "Signed by <%team#1-short> on free transfer";
    return "Signed by <%team#1-short> as <%string#1 - job title(e.g.physio)>";
}

// Chooses among three wordings for a manager's move: 1 joined, 0 left, anything else sacked.
const char *by_movement(int32_t movement, const char *joined, const char *left, const char *sacked)
{
    // Only the low byte counts, so -1 becomes 255 and reads as sacked.
    switch (static_cast<uint8_t>(movement)) {
    case 1:
        return joined;
    case 0:
        return left;
    default:
        return sacked;
    }
}

} // namespace

// Each case first puts its template into the text and then fills the placeholders, an order that
// must stay, since the inserts work on the placeholders the template brought. What value0 to
// value2 mean depends on the kind: a fee in one, a year, a month or a stage name index in another.
void PERSON_HISTORY::get_text(RAW_STRING &text) const
{
    switch (kind) {
    case kinds::cup_winners:
    case kinds::cup_runners_up:
    case kinds::cup_third_place:
    case kinds::league_champions:
    case kinds::promotion:
    case kinds::relegation: {
        // These six kinds differ in wording alone; each takes the competition as its one argument.
        // The last branch is relegation, the sole kind left by then.
        const char *form = kind == kinds::cup_winners        ? "<%comp#1-long> winners"
                           : kind == kinds::cup_runners_up   ? "<%comp#1-long> runners up"
                           : kind == kinds::cup_third_place  ? "<%comp#1-long> third placed"
                           : kind == kinds::league_champions ? "<%comp#1-long> champions"
                           : kind == kinds::promotion        ? "Promotion from <%comp#1-long>"
                                                             : "Relegation from <%comp#1-long>";
        text.translate(form, 0);
        insert_reference(text, comp, "comp");
        break;
    }
    case kinds::cup_through:
    case kinds::cup_out: {
        text.translate(kind == kinds::cup_through ? "Qualified for <%fixture_name#1-long>"
                                                  : "Knocked out in <%fixture_name#1-long>",
                       0);
        // value0 holds the stage name's index and value1 the round name's, as add_cup_run_line
        // stores them. The name is built from the competition and both parts, either of which may
        // be none.
        const FIXTURE_NAME name(comp, stage_name_at(value0), stage_name_at(value1), nullptr);
        text.insert_client(1, &name);
        break;
    }
    case kinds::first_cap:
        text.translate("First international cap against <%team#1-short> aged <%number#1 - Age(e.g.21)>", 0);
        insert_reference(text, team_b, "team");
        // value0 is the player's age at the cap.
        text.insert_number(1, static_cast<int8_t>(value0));
        break;
    case kinds::team_award:
    case kinds::year_award: {
        // For a year award value2 is the place: 1 is the winner, 2 the runner up and any other
        // value third. A team award has no places and leaves value2 unread.
        if (kind == kinds::team_award)
            text.translate("Named in <%string#1 - year e.g. 1997/98> <%award#1-long>", 0);
        else if (value2 == 1)
            text.translate("<%string#1 - year e.g. 1997/98> <%award#1-long>", 0);
        else if (value2 == 2)
            text.translate("<%string#1 - year e.g. 1997/98> <%award#1-long> runner up", 0);
        else
            text.translate("<%string#1 - year e.g. 1997/98> <%award#1-long> third placed", 0);
        // value0 is the year and value1 the span that season_text turns into one year or two.
        text.insert_string(1, season_text(value0, value1));
        insert_reference(text, award, "award");
        break;
    }
    case kinds::month_award: {
        text.translate("<%award#1-long> for <%string#1 - Month name(e.g.February)>", 0);
        insert_reference(text, award, "award");
        RAW_STRING month;
        // value0 is the month here, handed on as it was stored.
        QV_SHORT_DATE::get_month_name(month, value0, false);
        text.insert_string(1, month);
        break;
    }
    case kinds::signed_someone:
    case kinds::let_someone_go:
        text.translate(kind == kinds::signed_someone ? signing_template(*this) : letting_go_template(*this),
                       0);
        insert_move_arguments(text, *this);
        break;
    case kinds::changed_club:
        text.translate(club_change_template(*this), 0);
        // As in insert_move_arguments, all arguments are offered, including to the release
        // wording, which has no placeholder at all.
        insert_reference(text, team_b, "team");
        text.insert_cash(1, CASH(value0));
        text.insert_string(1, job_title(value2));
        break;
    case kinds::released:
        text.translate("Released on free transfer", 0);
        break;
    case kinds::released_someone:
        text.translate("Released <%person#1> on free transfer", 0);
        insert_reference(text, person, "person");
        break;
    case kinds::took_on_loan:
        text.translate("Loaned <%person#1> from <%team#1-short>", 0);
        insert_reference(text, person, "person");
        insert_reference(text, team_b, "team");
        break;
    case kinds::went_on_loan:
        text.translate("Loaned from <%team#1-short>", 0);
        insert_reference(text, team_b, "team");
        break;
    case kinds::manager_move:
        text.translate(by_movement(value0, "Hired as <%team#1-short> manager",
                                   "Resigned as manager of <%team#1-short>",
                                   "Sacked as manager of <%team#1-short>"),
                       0);
        // The club is team_a here, the team the line is about; in the transfer and loan kinds the
        // team named is team_b, the other party.
        insert_reference(text, team_a, "team");
        break;
    case kinds::chairman_view_of_move:
        text.translate(by_movement(value0, "Hired <%person#1> as manager", "<%person#1> resigned as manager",
                                   "Sacked <%person#1> as manager"),
                       0);
        insert_reference(text, person, "person");
        break;
    default:
        break;
    }
}
