/*
 * Turns a club's relationship link into a draft pick record and back, carries the record through a
 * data stream, puts it into words and orders it against others. The link has no field for the
 * competition, so it is taken from the team's division on reading. A record then serves on its
 * own: write and read go through its fields in one fixed order, and describe picks a template and
 * fills in the numbers and names.
 */
#include "database/clubs/club_draft_pick.h"

#include "competitions/comp.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/persons/relationship.h"
#include "foundation/data_stream.h"
#include "foundation/raw_string.h"

namespace {

COMP *division_of(const DATABASE_RECORD *target)
{
    const TEAM *team = dynamic_cast<const TEAM *>(target);
    return team ? team->get_division() : nullptr;
}

// For any other link kind the answer is false and draft_kind keeps the value it came with, so
// callers should set it beforehand.
bool draft_kind_of(uint8_t link_kind, uint8_t &draft_kind)
{
    if (link_kind == draft_picks::superdraft_link)
        draft_kind = draft_picks::superdraft;
    else if (link_kind == draft_picks::waiver_draft_link)
        draft_kind = draft_picks::waiver_draft;
    else
        return false;
    return true;
}

// In each template number 1 is the pick, number 2 the round. A pick of the viewer's own leaves out
// the team, and one not fixed leaves out number 1. Any draft kind but the Superdraft reads as a
// Waiver Draft.
const char *template_for(uint8_t mode, uint8_t draft_kind, bool own, bool fixed)
{
    if (mode == 1)
        return draft_kind == draft_picks::superdraft ? "<%comp#1-short> Superdraft" : "<%comp#1-short> Waiver Draft";
    if (mode == 2) {
        if (own)
            return fixed ? "<%number#1-nth> pick in <%number#2-nth> round" : "<%number#2-nth> round pick";
        return fixed ? "<%team#1-short>{s} <%number#1-nth> pick in <%number#2-nth> round"
                     : "<%team#1-short>{s} <%number#2-nth> round pick";
    }
    if (mode != 0)
        return nullptr;
    if (draft_kind == draft_picks::superdraft) {
        if (own)
            return fixed ? "<%number#1-nth> pick in <%comp#1-short> Superdraft <%number#2-nth> round"
                         : "<%comp#1-short> Superdraft <%number#2-nth> round pick";
        return fixed ? "<%team#1-short>{s} <%number#1-nth> pick in <%comp#1-short> Superdraft <%number#2-nth> round"
                     : "<%team#1>{s} <%comp#1-short> Superdraft <%number#2-nth> round pick";
    }
    if (own)
        return fixed ? "<%number#1-nth> pick in <%comp#1-short> Waiver Draft <%number#2-nth> round"
                     : "<%comp#1-short> Waiver Draft <%number#2-nth> round pick";
    return fixed ? "<%team#1-short>{s} <%number#1-nth> pick in <%comp#1-short> Waiver Draft <%number#2-nth> round"
                 : "<%team#1-short>{s} <%comp#1-short> Waiver Draft <%number#2-nth> round pick";
}

} // namespace

void make_draft_pick_link(RELATIONSHIP &link, uint8_t draft_kind, TEAM_BASE *team, int8_t round, int8_t pick)
{
    if (draft_kind == draft_picks::superdraft)
        link.kind = draft_picks::superdraft_link;
    else if (draft_kind == draft_picks::waiver_draft)
        link.kind = draft_picks::waiver_draft_link;
    link.target_type = relationship_targets::team;
    link.level = round;
    // The link holds the pick unsigned, so -4 is stored as 252; read_draft_pick_link casts it back
    // to -4.
    link.extra = static_cast<uint8_t>(pick);
    link.set_target(team);
}

void read_draft_pick_link(const RELATIONSHIP &link, COMP *&comp, uint8_t &draft_kind, int8_t &round, int8_t &pick)
{
    comp = division_of(link.target);
    draft_kind_of(link.kind, draft_kind);
    round = link.level;
    pick = static_cast<int8_t>(link.extra);
}

void CLUB_DRAFT_PICK::set_from_link(const RELATIONSHIP &link)
{
    // The link's round is signed and the record's is not, so it passes through a local of the type
    // the reader expects.
    int8_t link_round = 0;
    read_draft_pick_link(link, draft_comp, draft_kind, link_round, pick);
    round = static_cast<uint8_t>(link_round);
    team = dynamic_cast<TEAM_BASE *>(link.target);
}

bool CLUB_DRAFT_PICK::write(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    // The chain stops at the first failure, so a false answer can leave part of the record in the
    // stream. The order must match read.
    return database && database->write_comp_reference(draft_comp, stream) && stream.write_char(draft_kind) &&
           stream.write_char(round) && stream.write_char(static_cast<uint8_t>(pick)) &&
           DATABASE::write_team_reference(team, stream, 0, false);
}

bool CLUB_DRAFT_PICK::read(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    // Fields are filled as they arrive, so after a failure the earlier ones already hold new
    // values.
    return database && database->read_comp_reference(draft_comp, stream) && stream.read_char(draft_kind) &&
           stream.read_char(round) && stream.read_char(pick) && database->read_team_reference(team, stream);
}

void CLUB_DRAFT_PICK::describe(RAW_STRING &output, uint8_t mode, const TEAM_BASE *viewer) const
{
    const char *text = template_for(mode, draft_kind, viewer == team, get_shown_pick() != draft_picks::unfixed_pick);
    if (!text)
        return;
    output.translate(text, 0);
    // Round and pick count from 0 but are shown from 1. A pick of -4 is shown as 3 and printed as
    // 4. The text must be set before anything is inserted into it.
    output.insert_number(1, get_shown_pick() + 1);
    output.insert_number(2, round + 1);
    output.insert_client(1, draft_comp);
    output.insert_client(1, team);
}

// Has the form qsort expects, for an array of record pointers, none of which may be null.
int compare_draft_picks(const void *first, const void *second)
{
    const CLUB_DRAFT_PICK *a = *static_cast<const CLUB_DRAFT_PICK *const *>(first);
    const CLUB_DRAFT_PICK *b = *static_cast<const CLUB_DRAFT_PICK *const *>(second);
    // Names are fetched only when the competitions differ. Two with the same name fall through to
    // draft kind, round and pick.
    if (a->draft_comp != b->draft_comp) {
        RAW_STRING first_name;
        RAW_STRING second_name;
        if (a->draft_comp)
            a->draft_comp->get_text(first_name, "");
        if (b->draft_comp)
            b->draft_comp->get_text(second_name, "");
        if (const int32_t order = first_name.compare(second_name))
            return order < 0 ? -1 : 1;
    }
    if (a->draft_kind != b->draft_kind)
        return a->draft_kind < b->draft_kind ? -1 : 1;
    if (a->round != b->round)
        return a->round < b->round ? -1 : 1;
    // Compares the stored pick, not the shown one, so negative picks come before the others in a
    // round.
    if (a->pick != b->pick)
        return a->pick < b->pick ? -1 : 1;
    return 0;
}
