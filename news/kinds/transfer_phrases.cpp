/*
 * Turns the flag bits behind a player's decision into a spoken phrase with its records filled in.
 * The three builders share one path: the manner picks a column, an ordered list of reasons is
 * tested against the flags, and the first that fit are translated. For moves, a translated phrase
 * is then checked for placeholders whose record is missing before its markers are attached and
 * records go in; contract demands name no records and skip that part. Nothing is kept between
 * calls. List order is priority, since at most two phrases, or one for joining, reach the output.
 */
#include "news/kinds/transfer_phrases.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/persons/person.h"
#include "foundation/cash.h"
#include "foundation/raw_string.h"

#include <iterator>

using namespace transfer_phrase_texts;

namespace {

// The continent whose club competitions the texts call European.
constexpr int32_t european_continent_id = 3;
// A squad fit above this lets a player speak of starring in a continental competition.
constexpr float star_squad_fit = 15000.0f;
// Either fee has to exceed this before a joining player mentions the money; a fee of exactly
// 100000 does not count.
constexpr int32_t cash_phrase_fee = 100000;
constexpr uint8_t plain_transfer_kind = 1;
// Link variant of records inserted in news texts; -1 inserts plain text.
constexpr int8_t link_variant = 0;
constexpr int8_t plain_variant = -1;

// Bits count from 0 at the low end, so 0x204 has bits 2 and 9 set. The bit must lie in 0 to 31,
// because a longer shift of a 32-bit value is undefined.
bool has_bit(uint32_t flags, int32_t bit)
{
    return (flags >> bit) & 1u;
}

// Column in the tables with five wordings. The order 2, 1, 5, 4, other is that of demand_rows and
// stay_phrases, so switch and tables must change together. An unlisted manner such as 0 or 3 lands
// in column 4, which keeps the index inside the row whatever is passed in.
int32_t manner_column(uint8_t manner)
{
    switch (manner) {
    case 2:
        return 0;
    case 1:
        return 1;
    case 5:
        return 2;
    case 4:
        return 3;
    default:
        return 4;
    }
}

// Column in join_phrases, which has just three wordings. Manner 5 gives 0, manner 4 gives 1 and
// the rest give 2, so manners 1 and 2, distinct in the other tables, share the plain wording here.
int32_t joining_column(uint8_t manner)
{
    return manner == 5 ? 0 : manner == 4 ? 1 : 2;
}

// The records a phrase's words may name. A phrase that names one of them while it is none
// would reach the manager with a raw placeholder, so it does not apply.
struct PHRASE_RECORDS
{
    // Only whether a pointer is null is looked at, so unrelated record types can be held as const
    // void. A field left unset counts as missing, so a builder has to fill in each record it is
    // able to insert.
    const void *team_1 = nullptr;
    const void *team_2 = nullptr;
    // The person numbers depend on the builder: reasons to stay use person#1 for whichever manager
    // the phrase is about, while joining uses person#2 for the buying manager and person#3 for the
    // holding one.
    const void *person_1 = nullptr;
    const void *person_2 = nullptr;
    const void *person_3 = nullptr;
    const void *comp_1 = nullptr;
    const void *city_1 = nullptr;
    const void *nation_1 = nullptr;
    const void *continent_1 = nullptr;
};

bool names_missing_record(const RAW_STRING &text, const PHRASE_RECORDS &records)
{
    // Each placeholder is cut off before its closing bracket so that one entry matches several
    // forms: nation#1 is found with its -short and -nationality endings and without one. A
    // placeholder that is not listed goes unchecked, so a new kind of record needs an entry here
    // and a field in PHRASE_RECORDS.
    const struct
    {
        const char *placeholder;
        const void *record;
    } names[] = {
        {"<%team#1", records.team_1},           {"<%team#2", records.team_2},
        {"<%person#1", records.person_1},       {"<%person#2", records.person_2},
        {"<%person#3", records.person_3},       {"<%comp#1", records.comp_1},
        {"<%city#1", records.city_1},           {"<%nation#1", records.nation_1},
        {"<%continent#1", records.continent_1},
    };
    for (const auto &name : names) {
        // The text is searched only for records that are missing. Position 0 is a hit at the very
        // start, hence the comparison with zero rather than a plain truth test.
        if (!name.record && text.find(RAW_STRING(name.placeholder), 0, true) >= 0)
            return true;
    }
    return false;
}

// Gathers at most two phrases and joins them.
class PHRASE_SLOTS
{
public:
    bool full() const { return count == 2; }
    int32_t get_count() const { return count; }
    // A third phrase is dropped without notice, so the earliest two win and the index cannot run
    // past the array.
    void add(const RAW_STRING &phrase)
    {
        if (count < 2)
            slots[count++] = phrase;
    }
    // With no phrase the output is not touched, which is what the builders promise their callers.
    // With one the template is not needed. With two the template has to be in the output before
    // the strings can go into its placeholders; record placeholders inside the phrases are still
    // open afterwards for the caller to fill.
    void compose(RAW_STRING &output) const
    {
        if (count == 1) {
            output = slots[0];
        } else if (count == 2) {
            output.translate(reason_join_template, 0);
            output.insert_string(1, slots[0]);
            output.insert_string(2, slots[1]);
        }
    }

private:
    RAW_STRING slots[2];
    int32_t count = 0;
};

// The text engine takes a brace marker only when it stands right before its placeholder;
// the nationality phrases write "{an} <%nation#1-nationality>" with a blank between, which
// would lose the article, so the blank goes.
void attach_markers(RAW_STRING &text)
{
    const RAW_STRING loose("} <%");
    // The match starts at the brace, so at + 1 is the blank. Once it is gone the same spot no
    // longer matches, so searching on from there ends and still finds later markers. A marker
    // followed by an ordinary word, as in {s} desperate, is left alone.
    for (int32_t at = text.find(loose, 0, true); at >= 0; at = text.find(loose, at, true))
        text.remove_char(at + 1);
}

// Passes over a missing record. The index is the number after the # in the placeholder, and
// different kinds of record may share it, as team#1 and city#1 do.
void insert_record(RAW_STRING &text, int16_t index, const STRING_CLIENT *client, int8_t variant)
{
    if (client)
        text.insert_client(index, client, variant);
}

// Null passes through here and in continent_of, so a missing team yields a missing nation and then
// a missing continent without checks in the builders.
const NATION *nation_of(const TEAM_BASE *team)
{
    return team ? team->get_nation() : nullptr;
}

const CONTINENT *continent_of(const NATION *nation)
{
    return nation ? nation->get_continent() : nullptr;
}

} // namespace

// Walks demand_rows in table order and keeps the first two demands that are set. With bits 1, 2
// and 3 (0x0E) the wage and role phrases are joined and the contract length is left out. A bit
// without a row, such as 13, adds nothing, so demands can be non-zero while the result is 0.
int32_t contract_demands_text(uint32_t demands, RAW_STRING &output, uint8_t manner)
{
    const int32_t column = manner_column(manner);
    // The role and the signing-on fee mean nothing while the job or a part-time post is
    // what he objects to.
    const bool job_or_part_time = has_bit(demands, 0) || has_bit(demands, 9);
    PHRASE_SLOTS slots;
    for (int32_t i = 0; i < demand_row_count && !slots.full(); ++i) {
        const DEMAND_ROW &row = demand_rows[i];
        if (!has_bit(demands, row.bit))
            continue;
        // The skipped demand leaves its slot free for a later one: bits 2, 9 and 10 give the
        // part-time and release clause phrases. The test is worked out before the loop because the
        // row for bit 9 comes after those for bits 2 and 8.
        if ((row.bit == 2 || row.bit == 8) && job_or_part_time)
            continue;
        RAW_STRING phrase;
        phrase.translate(row.phrases[column], 0);
        slots.add(phrase);
    }
    slots.compose(output);
    return slots.get_count();
}

// Fills two slots in five steps, each adding at most one phrase: club reasons, continental
// competition, foreign country, home city, then managers and first-team football. Earlier steps
// crowd out later ones. With bits 3, 4, 11 and 12 set and all records given, attachment (3) beats
// happiness (4) in the first step, the competition takes the second slot, and the home city is
// left out.
int32_t reasons_to_stay_text(const TEAM_BASE *holding_team, const TEAM_BASE *buying_team, const CITY *city,
                             const PERSON *holding_manager, const PERSON *buying_manager, uint32_t stay_flags,
                             const COMP *continental_comp, RAW_STRING &output, uint8_t manner)
{
    const int32_t column = manner_column(manner);
    const NATION *buying_nation = nation_of(buying_team);
    const NATION *holding_nation = nation_of(holding_team);
    const CONTINENT *buying_continent = continent_of(buying_nation);
    // Two unknown nations do not count as the same one, because holding_nation must be non-null
    // before the pointers are compared. False therefore means different or unknown.
    const bool same_nation = holding_team && buying_team && holding_nation && holding_nation == buying_nation;

    PHRASE_RECORDS records;
    records.team_1 = holding_team;
    records.team_2 = buying_team;
    records.comp_1 = continental_comp;
    records.city_1 = city;
    records.nation_1 = buying_nation;
    records.continent_1 = buying_continent;

    PHRASE_SLOTS slots;
    // A phrase applies when its condition holds and its words name no missing record; its
    // person#1 is the manager given.
    auto try_phrase = [&](int32_t row, bool condition, const PERSON *person) {
        // False means that nothing was added, whether the condition failed, the slots were full or
        // a record was missing. The first-step loop and the closing chain both read it as a sign
        // to try the next reason.
        if (!condition || slots.full())
            return false;
        RAW_STRING phrase;
        phrase.translate(stay_phrases[row][column], 0);
        // Set afresh on each call, null included, so a manager from an earlier attempt cannot make
        // this phrase look complete.
        records.person_1 = person;
        if (names_missing_record(phrase, records))
            return false;
        // The blank can be found only while the placeholder is still in the text, so this has to
        // run before the records go in.
        attach_markers(phrase);
        // One phrase may mean the holding manager by person#1 and the other the buying manager, so
        // the name goes in before the phrases are joined. Done afterwards, both places would have
        // to take the same manager.
        insert_record(phrase, 1, person, link_variant);
        if (row == stay_continental_comp)
            insert_record(phrase, 1, continental_comp, link_variant);
        slots.add(phrase);
        return true;
    };

    const bool holding = holding_team != nullptr;
    const bool both = holding && buying_team;
    // Sorted by priority, not by bit: with bits 6 and 7 both set the arch rival phrase wins
    // because it stands first. records_given covers what the words cannot show. The unstable club
    // reason needs a holding team although its text names none, while the no interest reason
    // leaves the buying team to the placeholder check.
    const struct
    {
        int32_t bit;
        int32_t row;
        bool records_given;
    } first_reasons[] = {
        {1, stay_unstable_club, holding},
        {20, stay_happy_with_manager, holding && holding_manager},
        {21, stay_no_new_contract, holding},
        {22, stay_unhappy_fans, both},
        {9, stay_lower_division, holding},
        {8, stay_step_down, both},
        {3, stay_attached, holding},
        {2, stay_holding_fans, holding},
        {6, stay_arch_rival, holding},
        {18, stay_no_interest, true},
        {7, stay_rival, holding},
        {4, stay_happy, holding},
        {5, stay_recently_signed, holding},
    };
    for (const auto &reason : first_reasons) {
        const PERSON *person = reason.bit == 20 ? holding_manager : nullptr;
        // Stops at the first phrase added, not at the first flag set, so a reason passed over for
        // a missing record gives the next one its turn.
        if (try_phrase(reason.row, has_bit(stay_flags, reason.bit) && reason.records_given, person))
            break;
    }

    try_phrase(stay_continental_comp, has_bit(stay_flags, 11) && holding && continental_comp, nullptr);

    // At most one phrase about the foreign country, from the widest to the narrowest. Bit 0 serves
    // two rows: a move between continents names the continent, a move within one names the nation.
    // Bit 10 gets its turn only when bit 0 is clear.
    if (!slots.full()) {
        const CONTINENT *holding_continent = continent_of(holding_nation);
        // An unknown holding nation or continent fails this test and falls through, so with bit 0
        // set the nation is still named when only the buying side is known.
        if (has_bit(stay_flags, 0) && both && holding_nation && buying_nation && holding_continent &&
            buying_continent && holding_continent != buying_continent) {
            try_phrase(stay_continent, true, nullptr);
        } else if (same_nation) {
            // Nothing foreign about a move at home.
        } else if (has_bit(stay_flags, 0) && buying_nation) {
            try_phrase(stay_nation, true, nullptr);
        } else if (has_bit(stay_flags, 10) && buying_nation) {
            try_phrase(stay_nationality, true, nullptr);
        }
    }

    // The city is required for every manner, although only the wordings for manners 1 and 5 name
    // it.
    try_phrase(stay_home_city, city && has_bit(stay_flags, 12), nullptr);

    // An unknown holding nation counts as abroad as long as the buying nation is known. In the
    // chain below, || stops at the first phrase added, so this step gives one at most; the two
    // manager reasons do not test for a buying manager themselves but fail the placeholder check
    // without one.
    const bool abroad = !same_nation && buying_nation;
    (void)(try_phrase(stay_doubts_manager, has_bit(stay_flags, 13), buying_manager) ||
           try_phrase(stay_abroad, has_bit(stay_flags, 19) && abroad, nullptr) ||
           try_phrase(stay_dislikes_manager, has_bit(stay_flags, 14), buying_manager) ||
           try_phrase(stay_first_team, has_bit(stay_flags, 15), nullptr) ||
           try_phrase(stay_development, has_bit(stay_flags, 16), nullptr) ||
           try_phrase(stay_regular, has_bit(stay_flags, 17), nullptr));

    if (slots.get_count() == 0)
        return 0;
    slots.compose(output);
    // These records mean the same in both phrases, so they go in once, after joining. They cannot
    // go in earlier, since compose overwrites the output.
    insert_record(output, 1, city, link_variant);
    insert_record(output, 1, holding_team, link_variant);
    insert_record(output, 2, buying_team, link_variant);
    insert_record(output, 1, buying_nation, link_variant);
    insert_record(output, 1, buying_continent, plain_variant);
    return slots.get_count();
}

// Uses the first rule that applies and whose words can be filled. Whether there is a holding team
// decides which list is searched, so a free agent never gets a transfer phrase.
void reasons_for_joining_text(const TEAM_BASE *holding_team, const TEAM_BASE *buying_team, const CITY *city,
                              const PERSON *holding_manager, const PERSON *buying_manager,
                              uint32_t join_flags, float squad_fit, const COMP *comp, RAW_STRING &output,
                              int32_t first_fee, int32_t second_fee, uint8_t offer_kind, uint8_t manner)
{
    const int32_t column = joining_column(manner);
    const NATION *buying_nation = nation_of(buying_team);
    const CONTINENT *continent = continent_of(buying_nation);
    // With an unknown continent both this and other_continent are false, so bit 9 then yields no
    // phrase. A known continent makes exactly one of them true.
    const bool european = continent && continent->get_unique_id() == european_continent_id;
    const bool other_continent = continent && !european;
    const bool star = squad_fit > star_squad_fit;
    auto bit = [join_flags](int32_t n) { return has_bit(join_flags, n); };

    PHRASE_RECORDS records;
    records.team_1 = holding_team;
    records.team_2 = buying_team;
    // person_1 stays unset in this builder, so a joining phrase that named person#1 would be
    // passed over.
    records.person_2 = buying_manager;
    records.person_3 = holding_manager;
    records.comp_1 = comp;
    records.city_1 = city;
    records.nation_1 = buying_nation;
    records.continent_1 = continent;

    // The conditions are all worked out while the arrays are built, before any rule is picked, so
    // each must be valid to evaluate when records are missing. They test pointers and do not
    // follow them.
    struct JOIN_RULE
    {
        int32_t row;
        bool applies;
    };
    // The star rules stand before the plain ones because they are narrower. With bit 9, a European
    // club and a squad fit of 20000, both join_europe_star and join_europe apply and the first is
    // used; at exactly 15000 only join_europe does. In the reverse order the star wording could
    // not be reached. The fee rule comes last and accepts either fee: 0 and 150000 pass if the
    // offer kind is 1 and bit 2 is clear.
    const JOIN_RULE transfer_rules[] = {
        {join_europe_star, bit(9) && star && european},
        {join_comp_star, bit(9) && star && other_continent && comp},
        {join_europe, bit(9) && european},
        {join_comp, bit(9) && other_continent && comp},
        {join_new_boss, bit(12) && buying_manager},
        {join_cherished_club, bit(15)},
        {join_leaving_manager, bit(16)},
        {join_popular_club, bit(6)},
        {join_staying, bit(17)},
        {join_fans, bit(18)},
        {join_higher_level, bit(7) || bit(8)},
        {join_manager, bit(11) && buying_manager},
        {join_nation, bit(0) && buying_nation},
        {join_city, bit(10) && city},
        {join_home_city, bit(19) && city},
        {join_late_career, bit(13)},
        {join_first_team, bit(14)},
        {join_leaving_club, bit(3) || bit(5)},
        {join_transfer_fee, bit(1) && (first_fee > cash_phrase_fee || second_fee > cash_phrase_fee) &&
                                offer_kind == plain_transfer_kind && !bit(2)},
    };
    // Only bits 12, 11 and 4 matter without a holding team; a flag such as 9 for continental
    // football is ignored here.
    const JOIN_RULE free_agent_rules[] = {
        {join_free_new_manager, bit(12) && buying_manager},
        {join_free_manager, bit(11) && buying_manager},
        {join_free_playing_again, bit(4)},
    };
    // The arrays differ in length and become plain pointers here, losing their size, so the count
    // has to be chosen by the same test.
    const JOIN_RULE *rules = holding_team ? transfer_rules : free_agent_rules;
    const int32_t rule_count =
        holding_team ? int32_t(std::size(transfer_rules)) : int32_t(std::size(free_agent_rules));
    for (int32_t i = 0; i < rule_count; ++i) {
        if (!rules[i].applies)
            continue;
        RAW_STRING phrase;
        phrase.translate(join_phrases[rules[i].row][column], 0);
        // Going on instead of stopping lets a lower rule speak. join_leaving_manager relies on
        // this: its rule does not ask for a holding manager, but each of its wordings names
        // person#3.
        if (names_missing_record(phrase, records))
            continue;
        attach_markers(phrase);
        output = phrase;
        break;
    }

    // The numbers must agree with the fields set in records above, or a phrase could pass the
    // check and be given the wrong manager. With no rule chosen the inserts run on the text passed
    // in, so a caller can tell the two cases apart only if the output came in empty.
    insert_record(output, 2, buying_manager, link_variant);
    insert_record(output, 3, holding_manager, link_variant);
    insert_record(output, 1, holding_team, link_variant);
    insert_record(output, 2, buying_team, link_variant);
    insert_record(output, 1, buying_nation, plain_variant);
    insert_record(output, 1, comp, link_variant);
    insert_record(output, 1, city, link_variant);
    const CASH fee(second_fee);
    output.insert_cash(1, fee);
}
