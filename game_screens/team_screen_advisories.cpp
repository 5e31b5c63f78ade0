// What a squad row's status value tells the manager: an abbreviation for the row's status
// button, a long text, how serious it is, and the person-screen panel that explains it.
// The same file words the squad registration rules.
#include "game_screens/team_screen_rows.h"

#include "competitions/squad_selection_rules.h"
#include "database/persons/contract.h"
#include "database/persons/person.h"
#include "game_screens/global_screen.h"
#include "widgets/event.h"
#include "widgets/menu_item.h"

#include <bit>

namespace {

// The low flags say where the player belongs; they are no advisory.
constexpr uint32_t low_flag_mask = 0xFu;
// Tested against registration_state, not status_flags, where the same value 0x10 is one of the two
// Foreign bits.
constexpr uint32_t registration_ineligible = 0x10u;

constexpr uint32_t person_key = 0x70657273u;  // 'pers'
constexpr uint32_t section_key = 0x73656374u; // 'sect'
constexpr uint32_t panel_key = 0x70616E6Cu;   // 'panl'

constexpr uint32_t availability_panel = 0x7061766Cu; // 'pavl'
constexpr uint32_t contract_panel = 0x70636E74u;     // 'pcnt'
constexpr uint32_t happiness_panel = 0x70686170u;    // 'phap'
constexpr uint32_t fitness_panel = 0x70707070u;      // 'pppp'

// One line of the tables below. The strings are translation keys and go to translate as they
// stand, any <COMMENT> part included, so changing a letter changes the key. The level is what
// get_status returns: 0 for an injury or a suspension, up to 4 for contract and transfer matters.
struct ADVISORY
{
    // A mask in bit_advisories, where either bit of a two-bit entry matches alone, but a whole
    // number in code_advisories, compared for equality.
    uint32_t bits;
    // Null makes get_status_texts build the abbreviation from the translated long text.
    const char *abbreviation;
    const char *text;
    uint8_t level;
    uint32_t panel;
    uint8_t section;
};

// Bit entries: the low word holds at most one of them.
constexpr ADVISORY bit_advisories[] = {
    {0x10u | 0x20u, "Fgn", "Foreign", 1, availability_panel, 2},
    {0x40u, nullptr, "Senior International", 1, availability_panel, 2},
    {0x80u, "Int", "On international duty", 1, fitness_panel, 0},
    {0x100u, "Unh", "Unhappy", 4, happiness_panel, 2},
    {0x200u, "Lst<COMMENT - transfer listed by club>", "Transfer listed", 4, contract_panel, 2},
    {0x400u, "Req", "Transfer listed by request", 4, contract_panel, 2},
    {0x800u, "Loa", "Listed for loan", 4, contract_panel, 2},
    {0x1000u, "Wpm", "Needs work permit", 1, availability_panel, 2},
    {0x2000u, "Cup<COMMENT - ineligible for cup match>", "Cup tied for next match", 1, availability_panel, 2},
    {0x4000u, "Ine", "Ineligible for next match", 1, availability_panel, 2},
    {0x8000u, "Sus", "Suspended for next match", 0, fitness_panel, 0},
    {0x10000u | 0x40000u, "Inj", "Injured", 0, fitness_panel, 0},
    {0x20000u, "Abs", "Absent", 0, availability_panel, 2},
    {0x80000u, "Unf", "Not Fully Fit", 2, fitness_panel, 0},
    {0x100000u, "Rst", "Needs a rest", 2, fitness_panel, 0},
    {0x200000u, "Lmp<COMMENT Lacks match practice>", "Lacks Match Practice", 2, fitness_panel, 0},
    {0x400000u, "Yel", "One yellow card away from suspension", 3, fitness_panel, 0},
    {0x800000u, "Bid", "Under transfer bid", 4, contract_panel, 2},
    {0x1000000u, "Trn", "Transfer arranged", 4, contract_panel, 2},
    {0x2000000u, "Wnt", "Wanted by a club", 4, contract_panel, 2},
    {0x4000000u, "Sct<COMMENT - player scouted by human manager>", "Scouted by manager", 4, contract_panel, 2},
    {0x8000000u, "Ctr", "Out of contract", 4, contract_panel, 2},
    {0x10000000u, "Ret", "Retiring", 4, contract_panel, 2},
    {0x20000000u, "Bos", "Leaving on Bosman rule", 4, contract_panel, 2},
    {0x40000000u, "Fut", "Unsure of future", 4, happiness_panel, 2},
    {0x80000000u, "Ine", "Already played for other team today", 1, availability_panel, 2},
};

// Code entries, in the high word, with no bit beside them.
constexpr ADVISORY code_advisories[] = {
    {1, "Ine", "Is in opposition squad", 1, availability_panel, 2},
    {2, "45", "Play for 45 mins", 4, fitness_panel, 0},
    {4, "Wdn", "Withdrawn from international duty", 1, availability_panel, 2},
};

// Its bits of 0 match no table entry. get_status_action also falls back to it for a row with no
// advisory at all.
constexpr ADVISORY unknown_advisory = {0, "Err", "Unknown Advisery!", 4, contract_panel, 3};

// What a registration screen shows: only what bars a player from the squad.
constexpr uint32_t registration_bars = 0x10u | 0x20u | 0x40u | 0x1000u | 0x2000u | 0x4000u;
// In registration mode these give status 0, while the bars above give 1.
constexpr uint32_t registration_absences = 0x10000u | 0x20000u;
constexpr uint8_t registration_mode = 3;

// The advisory of a status value: none for no bit and no code, "Err" for what the tables
// do not hold (two bits, a bit with a code, an unknown code).
const ADVISORY *find_advisory(uint64_t value)
{
    // The low four flags are masked off first, so a row with only those set counts as having no
    // advisory.
    const uint32_t bits = uint32_t(value) & ~low_flag_mask;
    const uint32_t code = uint32_t(value >> 32);
    if (bits == 0 && code == 0)
        return nullptr;
    // The mask test and the bit count are both needed. 0x10000 alone gives Injured, while 0x50000
    // fits inside the same entry's mask but has two bits and so gives "Err".
    if (code == 0) {
        for (const ADVISORY &entry : bit_advisories)
            if ((bits & ~entry.bits) == 0 && std::popcount(bits) == 1)
                return &entry;
        return &unknown_advisory;
    }
    // A bit beside a code skips the loop. Code 2 alone gives "45", whereas code 2 with bit 0x80,
    // or the unlisted code 3, falls through to "Err".
    if (bits == 0)
        for (const ADVISORY &entry : code_advisories)
            if (entry.bits == code)
                return &entry;
    return &unknown_advisory;
}

// The abbreviation of a text: the first letter of each of its words.
RAW_STRING initials_of(const RAW_STRING &text)
{
    // "Senior International" gives "SI". Only a space ends a word, so a hyphenated word gives one
    // letter, and a null text gives an empty result.
    RAW_STRING initials;
    const char *letters = text.get_text();
    bool word_start = true;
    for (int32_t i = 0; letters && letters[i]; ++i) {
        if (letters[i] == ' ') {
            word_start = true;
        } else if (word_start) {
            initials.append_char(letters[i]);
            word_start = false;
        }
    }
    return initials;
}

// The translation has to come first, since the numbers are inserted into its placeholders. A
// negative second number means the text has only one.
void number_text(RAW_STRING &output, const char *key, int32_t first, int32_t second)
{
    output.translate(key, 0);
    output.insert_number(1, first);
    if (second >= 0)
        output.insert_number(2, second);
}

} // namespace

uint8_t TS_SQUAD_PLAYER::get_status(uint8_t view_type) const
{
    const uint32_t bits = uint32_t(status_flags) & ~low_flag_mask;
    const uint32_t code = uint32_t(status_flags >> 32);
    // Registration mode does not use the advisory levels. On duty (0x80) is level 1 elsewhere but
    // no_status here, and Foreign (0x10) gives 1.
    if (view_type == registration_mode) {
        // The registration's own verdict wins over whatever status_flags holds.
        if (registration_state & registration_ineligible)
            return 0;
        // Codes and combined bits show nothing here, while outside this mode an unlisted
        // combination gets the level 4 of "Err".
        if (code != 0 || bits == 0 || std::popcount(bits) != 1)
            return no_status;
        if (bits & registration_bars)
            return 1;
        return (bits & registration_absences) ? 0 : no_status;
    }
    const ADVISORY *advisory = find_advisory(status_flags);
    return advisory ? advisory->level : no_status;
}

// Both outputs are cleared first, so a row without an advisory leaves them empty. Apart from the
// ineligible case, registration mode takes its texts from the same tables as the other views,
// without the filter get_status applies.
void TS_SQUAD_PLAYER::get_status_texts(uint8_t view_type, RAW_STRING &text, RAW_STRING &explanation) const
{
    text.clear();
    explanation.clear();
    if (view_type == registration_mode && (registration_state & registration_ineligible)) {
        text.translate("Ine", 0);
        explanation.translate("Ineligible for next match", 0);
        return;
    }
    const ADVISORY *advisory = find_advisory(status_flags);
    if (!advisory)
        return;
    const char *long_text = advisory->text;
    const char *abbreviation = advisory->abbreviation;
    // Out of contract means a youth contract to a player under 17.
    if (advisory->bits == 0x8000000u && age < 17) {
        long_text = "Youth Contract";
        abbreviation = "Yth";
    }
    // The explanation is translated before the abbreviation because initials_of reads the
    // translated words.
    explanation.translate(long_text, 0);
    if (abbreviation)
        text.translate(abbreviation, 0);
    else
        text = initials_of(explanation);
}

// Fills the event with a link to the person's panel and section. Without a person it returns false
// and leaves the event untouched.
bool TS_SQUAD_PLAYER::get_status_action(EVENT &event) const
{
    if (!person)
        return false;
    const ADVISORY *advisory = find_advisory(status_flags);
    const ADVISORY &shown = advisory ? *advisory : unknown_advisory;
    event.set_value(MENU_ITEM::action_key, TYPED_VALUE::construct_unsigned_long(GLOBAL_SCREEN::link_action));
    event.set_value(person_key, TYPED_VALUE::construct_long(person->get_unique_id()));
    event.set_value(section_key, TYPED_VALUE::construct_long(shown.section));
    event.set_value(panel_key, TYPED_VALUE::construct_unsigned_long(shown.panel));
    return true;
}

// Gives a text only for a single injury, fitness, rest or match practice bit. Suspension and the
// yellow card open the same panel but give no note.
void TS_SQUAD_PLAYER::get_condition_note(RAW_STRING &output) const
{
    output.clear();
    constexpr uint32_t fitness_bits = 0x10000u | 0x40000u | 0x80000u | 0x100000u | 0x200000u;
    const uint32_t bits = uint32_t(status_flags) & ~low_flag_mask;
    // Two fitness bits together also end here, which keeps the "Err" entry's text out of the note.
    if ((status_flags >> 32) != 0 || bits == 0 || (bits & ~fitness_bits) != 0 || std::popcount(bits) != 1)
        return;
    if (const ADVISORY *advisory = find_advisory(status_flags))
        output.translate(advisory->text, 0);
}

// The output stays empty for a direction or kind not handled here.
void registration_rule_text(const SQUAD_SELECTION_RULE &rule, RAW_STRING &output)
{
    output.clear();
    if (rule.direction == SQUAD_SELECTION_RULE::at_least) {
        // Kind 16 stands for age 21, while 22 and 23 are their own ages. Kind 22 with a limit of 4
        // reads "Min of 4 Under-22 Players"; other kinds give -1 and no text.
        const int32_t age = rule.kind == 16 ? 21 : rule.kind == 22 ? 22 : rule.kind == 23 ? 23 : -1;
        if (age >= 0)
            number_text(output, "Min of <%number#1> Under-<%number#2 - age> Players", rule.limit, age);
        return;
    }
    if (rule.direction != SQUAD_SELECTION_RULE::at_most)
        return;
    switch (rule.kind) {
    case 0: {
        RAW_STRING wage;
        // The division drops the remainder: a limit of 5,200,099 passes 100,001 to the formatter.
        format_wage_text(rule.limit / 52, wage, 0);
        output.translate("Max Squad Salary of <%string#1 - wage string>", 0);
        output.insert_string(1, wage);
        return;
    }
    case 1:
        number_text(output, "Max of <%number#1> Senior Internationals", rule.limit, -1);
        return;
    // Kinds 2 to 4 share one wording, so the text alone does not tell which rule applies; the same
    // goes for the four kinds below.
    case 2:
    case 3:
    case 4:
        number_text(output, "Max of <%number#1> Foreign Players", rule.limit, -1);
        return;
    case 5:
    case 6:
    case 7:
    case 18:
        number_text(output, "Max of <%number#1> Non EU Players", rule.limit, -1);
        return;
    case 8:
        number_text(output, "Max of <%number#1> Players Over 23 Years Old", rule.limit, -1);
        return;
    case 9:
        number_text(output, "Maximum Squad Size of <%number#1> Players", rule.limit, -1);
        return;
    default:
        return;
    }
}
