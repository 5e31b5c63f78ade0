// The world file leaves most of an award's codes at 0; a new game reads them from the words
// of the award's long name.
#include "database/award_classification.h"

#include "competitions/comp.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/raw_string.h"

#include <initializer_list>

namespace {

using WORDS = std::initializer_list<const char *>;

// Case-blind, anywhere in the name. An empty text is found everywhere by the string
// search, so a record without a text would claim every award: it matches nothing.
bool contains(const RAW_STRING &name, const RAW_STRING &text)
{
    return !text.is_empty() && name.find(text, 0, false) != -1;
}

// The search takes any stretch of the name, not whole words, so "star" is also found inside
// "starlet" and "coach" inside "coaches". A short word added to a list can therefore claim more
// awards than it seems to.
bool contains_any(const RAW_STRING &name, WORDS words)
{
    for (const char *word : words)
        if (contains(name, RAW_STRING(word)))
            return true;
    return false;
}

// The format chooses which of its texts the record writes. A text that stays empty does no harm,
// because contains() never matches one.
RAW_STRING text_of(const STRING_CLIENT &client, const char *format)
{
    RAW_STRING text;
    client.get_text(text, format);
    return text;
}

// The longest period is tested first and the first hit returns, so a name with both "of the year"
// and "monthly" is a yearly award. The result none is not final: classify_awards changes it to
// competition once the award has one.
uint8_t period_of(const RAW_STRING &name)
{
    if (contains_any(name, {"of the year", "of year", "yearly", "of the season", "of season"}))
        return award_periods::year;
    if (contains_any(name, {"of the month", "of month", "monthly"}))
        return award_periods::month;
    if (contains_any(name, {"of the week", "of week", "weekly"}))
        return award_periods::week;
    return award_periods::none;
}

struct KIND_RULE
{
    // The list does not own its words. Rows have to be built in place, as in the static tables of
    // kind_of, so that the arrays behind them live as long as the table.
    WORDS words;
    uint8_t kind;
};

// Two passes with opposite rules: the first takes a position, the second may replace it. "Man of
// the Match" becomes player through "man of the", then of_the_match. The order of rows matters in
// both tables.
uint8_t kind_of(const RAW_STRING &name)
{
    // The position the award is for: the first rule found decides.
    static const KIND_RULE positions[] = {
        {{"player", "footballer", "rookie", "revelation", "man of the", "young", "youth", "u21", "most popular",
          "most unpopular", "star", "best legionary", "discovery of", "people's choice"},
         award_kinds::player},
        {{"foreign"}, award_kinds::foreign_player},
        {{"goalkeeper"}, award_kinds::goalkeeper},
        {{"defender", "DC of the"}, award_kinds::defender},
        {{"fullback", "full-back", "full back"}, award_kinds::full_back},
        {{"sweeper"}, award_kinds::sweeper},
        {{"midfielder"}, award_kinds::midfielder},
        {{"striker", "attacker", "forward"}, award_kinds::striker},
    };
    // What the award is for beyond a position: every rule found replaces, so the last wins.
    static const KIND_RULE overrides[] = {
        {{"goalscorer", "ebony boot", "bronze boot", "golden boot", "scoring champion", "goal scorer", "top scorer",
          "topscorer"},
         award_kinds::goalscorer},
        {{"team", "all star", "all-star", "all-pro team", "dream team", "select", "club", "Top 11"}, award_kinds::team},
        {{"manager"}, award_kinds::manager},
        {{"of the match", "of match"}, award_kinds::of_the_match},
        {{"fair play"}, award_kinds::fair_play},
        {{"personality"}, award_kinds::personality},
    };
    // Remains the result when neither table knows a word of the name, as with "Golden Ball".
    uint8_t kind = award_kinds::unclassified;
    // The break makes earlier rows stronger: "Young Goalkeeper of the Year" stops at "young" and
    // is a player award, never reaching the goalkeeper row.
    for (const KIND_RULE &rule : positions)
        if (contains_any(name, rule.words)) {
            kind = rule.kind;
            break;
        }
    // There is no break here, so later rows are stronger: "Club Manager of the Year" is first
    // team, through "club", and then manager.
    for (const KIND_RULE &rule : overrides)
        if (contains_any(name, rule.words))
            kind = rule.kind;
    return kind;
}

// The nation whose nationality the name holds, and that nation's competition it names.
// Only the first nation found is looked at.
void find_nation_and_comp(AWARD &award, const RAW_STRING &name, const DATABASE_TABLE &nations, int32_t nation_count,
                          const DATABASE_TABLE &comps, int32_t comp_count)
{
    for (int32_t n = 0; n < nation_count; ++n) {
        // The cast gives null for an empty record as well as for one of another type, and both are
        // skipped.
        NATION *nation = dynamic_cast<NATION *>(nations.get_record(n));
        if (!nation || !contains(name, text_of(*nation, "nationality")))
            continue;
        for (int32_t c = 0; c < comp_count; ++c) {
            COMP *comp = dynamic_cast<COMP *>(comps.get_record(c));
            // Competitions of different nations can share a short name, so the competition must
            // also belong to the nation just found.
            if (comp && comp->get_nation() == nation && contains(name, text_of(*comp, "short"))) {
                award.comp = comp;
                break;
            }
        }
        // A nation given by the data stands, while a competition found above replaces the one the
        // award had.
        if (!award.nation)
            award.nation = nation;
        return;
    }
}

bool is_default_date(const QV_SHORT_DATE &date)
{
    // Day 0 of 1900 is what an award without a date of its own holds. Both parts must agree, so
    // day 0 of a later year counts as a real date.
    return date.get_day_of_year() == 0 && date.get_year() == 1900;
}

} // namespace

// Works in steps that build on each other: codes read from the name alone, then nation,
// competition or continent, then the codes that depend on those, and last the tests that take an
// award out of use. All four tables must be in place before the call.
void DATABASE::classify_awards()
{
    const DATABASE_TABLE &awards = *get_table(table_ids::awards);
    const DATABASE_TABLE &nations = *get_table(table_ids::nations);
    const DATABASE_TABLE &continents = *get_table(table_ids::continents);
    const DATABASE_TABLE &comps = *get_table(table_ids::competitions);
    const int32_t award_count = awards.get_count();
    const int32_t nation_count = nations.get_count();
    const int32_t continent_count = continents.get_count();
    const int32_t comp_count = comps.get_count();

    for (int32_t a = 0; a < award_count; ++a) {
        AWARD *award = dynamic_cast<AWARD *>(awards.get_record(a));
        if (!award)
            continue;
        const RAW_STRING &name = award->long_name;

        // The period is read anew whatever the data holds, unlike the kind, which is read only
        // while it is unclassified.
        award->period = period_of(name);
        if (award->kind == award_kinds::unclassified)
            award->kind = kind_of(name);
        // Read as signed, the stored 255 is -1 and falls below 16, so it is worked out again like
        // any other value out of range. A stored 23 stands; a stored 12 becomes 21 or 255,
        // depending on the name.
        const int8_t age_limit = static_cast<int8_t>(award->age_limit);
        if (age_limit < 16 || age_limit > 40)
            award->age_limit = contains_any(name, {"young", "youth", "u21", "rookie", "revelation", "discovery"})
                                   ? uint8_t(youth_age_limit)
                                   : no_age_limit;
        if (award->voters == award_voters::not_given) {
            if (contains_any(name, {"players player"}))
                award->voters = award_voters::players;
            else if (contains_any(name, {"people"}))
                award->voters = award_voters::public_vote;
        }
        // Scope 1 is the one under which no manager votes.
        if (award->voting_scope == 0)
            award->voting_scope = 1;

        // Must come before the continent and world searches, which are fallbacks for an award that
        // still has no nation, competition or continent.
        find_nation_and_comp(*award, name, nations, nation_count, comps, comp_count);
        if (!award->nation && !award->comp && !award->continent)
            for (int32_t c = 0; c < continent_count; ++c) {
                CONTINENT *continent = dynamic_cast<CONTINENT *>(continents.get_record(c));
                if (continent && contains(name, text_of(*continent, "continentality"))) {
                    award->continent = continent;
                    break;
                }
            }
        // Only competitions without a continent are considered, and only for names with one of
        // these two words, so other awards do not pick one up through a short name they happen to
        // contain.
        if (!award->nation && !award->comp && !award->continent && contains_any(name, {"fifa", "world"}))
            for (int32_t c = 0; c < comp_count; ++c) {
                COMP *comp = dynamic_cast<COMP *>(comps.get_record(c));
                if (comp && !comp->get_continent() && contains(name, text_of(*comp, "short"))) {
                    award->comp = comp;
                    break;
                }
            }

        if (award->kind == award_kinds::team && award->formation == 0)
            award->formation = default_award_formation;
        // Has to follow the searches above, since they may be what sets the competition. A week,
        // month or year found in the name is kept.
        if (award->period == award_periods::none && award->comp)
            award->period = award_periods::competition;

        // Comes last because it overrules every kind set before: "Assistant Manager of the Year"
        // is manager up to here and then not_run.
        if (contains_any(name, {"coach", "referee", "assistant", "golden whistle", "physio", "100 s-league goals",
                                "people's choice", "best recruitment policy", "goal of the year"}))
            award->kind = award_kinds::not_run;
        // An award of no nation or competition runs only on a date of its own.
        if (!award->nation && !award->comp && is_default_date(award->date))
            award->kind = award_kinds::not_run;
    }
}
