/*
 * Words, stores and loads two news items about how a team's league season ended: one for its
 * title, promotion or relegation, one for its qualification to a further stage. In both,
 * build_text picks a translated row for the headline (part 0) or the body (part 1) and fill_text
 * then puts the names in. The write and read methods mirror each other field by field, so their
 * order has to change together.
 */
#include "news/kinds/league_fate_news.h"

#include "competitions/comp.h"
#include "competitions/fixture_name.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "foundation/raw_string.h"
#include "news/kinds/comp_news_support.h"
#include "news/kinds/comp_texts.h"
#include "news/kinds/transfer_news_support.h"

using namespace comp_texts;
using namespace comp_news;

// ---- title, promotion and relegation

void LEAGUE_FATE_DECIDED_NEWS::fill_text(RAW_STRING &text) const
{
    // Slots are counted per kind, so the team and the competition can both be number 1. A missing
    // object is skipped and its slot is left unfilled.
    if (team)
        text.insert_client(1, team, as_link);
    if (comp)
        text.insert_client(1, comp, as_link);
    // The second competition has slot 2, which keeps it apart from the league the verdict was
    // reached in.
    if (other_comp)
        text.insert_client(2, other_comp, as_link);
}

bool LEAGUE_FATE_DECIDED_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // Other parts are refused before the output is touched.
    if (part != 0 && part != 1)
        return false;
    const bool headline = part == 0;
    // Emptied first because the branches below may choose no row: a fate of 2 without a title
    // returns true with an empty text.
    output = RAW_STRING();
    // The title outranks the fate, so a team that is both champion and promoted gets the
    // champions' wording. Without a competition the headline falls back to the general one.
    if (champions) {
        if (headline)
            translate_row(output, comp && COMP::is_league_record_kind(comp->get_kind()) ? fate_league_headline
                                                                                      : fate_comp_headline);
        else
            translate_row(output, fate_champions);
    } else if (fate == promoted) {
        translate_row(output, headline ? fate_promoted_headline : fate_promoted);
    } else if (fate == relegated) {
        translate_row(output, headline ? fate_relegated_headline : fate_relegated);
    }
    fill_text(output);
    return true;
}

bool LEAGUE_FATE_DECIDED_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The chain stops at the first failed write, and the result tells the caller whether the whole
    // item went out.
    return transfer_news::write_team(stream, team) && transfer_news::write_comp(stream, comp) &&
           stream.write_char(champions) && stream.write_char(fate) && transfer_news::write_comp(stream, other_comp);
}

bool LEAGUE_FATE_DECIDED_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return transfer_news::read_team(stream, team) && transfer_news::read_comp(stream, comp) &&
           stream.read_char(champions) && stream.read_char(fate) && transfer_news::read_comp(stream, other_comp);
}

// ---- qualification

void LEAGUE_QUALIFICATION_NEWS::fill_text(RAW_STRING &text) const
{
    if (team)
        text.insert_client(1, team, as_link);
    if (comp)
        text.insert_client(1, comp, as_link);
}

bool LEAGUE_QUALIFICATION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // The stage ahead, from the last two names. The headline uses it in every case, the body just
    // when no group is known.
    const FIXTURE_NAME next(comp, stage_names[2], stage_names[3], nullptr);
    if (part == 0) {
        translate_row(output, qualify_headline);
        output.insert_client_ref(1, next, plain_text);
    } else if (part == 1) {
        // From a group, the group and its stage are named; otherwise the stage ahead.
        const bool from_group = stage_names[1] != nullptr;
        translate_row(output, from_group ? qualify_from_group : qualify_for_stage);
        // The group's pair is passed in reverse, element 1 before element 0.
        output.insert_client_ref(1, from_group ? FIXTURE_NAME(comp, stage_names[1], stage_names[0], nullptr) : next,
                                 plain_text);
    } else {
        return false;
    }
    fill_text(output);
    return true;
}

bool LEAGUE_QUALIFICATION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    if (!transfer_news::write_team(stream, team) || !transfer_news::write_comp(stream, comp))
        return false;
    // All four names are written without a count, empty ones included, so the size of the array is
    // part of the stream's layout.
    for (const STAGE_NAME *name : stage_names)
        if (!write_stage_name(stream, name))
            return false;
    return true;
}

bool LEAGUE_QUALIFICATION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    if (!transfer_news::read_team(stream, team) || !transfer_news::read_comp(stream, comp))
        return false;
    // The loop variable is a reference to the pointer, so each name read lands in the array
    // itself.
    for (STAGE_NAME *&name : stage_names)
        if (!read_stage_name(stream, name))
            return false;
    return true;
}

bool LEAGUE_FATE_DECIDED_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Only the team counts; the competitions in the item do not make it concern anyone.
    return names_team(asked, {team});
}

bool LEAGUE_QUALIFICATION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {team});
}
