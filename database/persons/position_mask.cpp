/*
 * Turns a set of position and side bits into display text, a news noun with its grammar code or a
 * number to sort by, and tells whether two sets match. get_text picks a form from the format
 * string: the lowercase form goes to position_noun, while the others write positions into the
 * caller's text and gather the sides separately before joining them on. position_noun works from
 * the back of the field to the front and later choices overwrite earlier ones, so the order of its
 * tests decides the result. Its noun and grammar code depend on the database's current language.
 */
#include "database/persons/position_mask.h"

#include "database/clubs/reference_records.h"
#include "database/database.h"
#include "foundation/raw_string.h"

#include <cstring>

namespace {

enum class FORM { short_form, medium_form, long_form, lowercase_form, letter_form };

FORM form_of(const char *format)
{
    // A null format counts as empty and so gives the long form.
    const char *text = format ? format : "";
    // The words are looked for in this fixed order, wherever they stand in the text: "long short"
    // gives the short form.
    if (std::strstr(text, "short"))
        return FORM::short_form;
    if (std::strstr(text, "medium"))
        return FORM::medium_form;
    if (!*text || std::strstr(text, "long"))
        return FORM::long_form;
    if (std::strstr(text, "lowercase"))
        return FORM::lowercase_form;
    return FORM::letter_form;
}

// The medium and long forms share long_name and differ only in how get_text sets off the sides.
struct NAMES
{
    const char *short_key;
    const char *long_name;
    const char *letter;
};

const NAMES goalkeeper_names = {"GK<(goalkeeper)>", "Goalkeeper", "A"};
const NAMES sweeper_names = {"SW<(sweeper)>", "Sweeper", "B"};
const NAMES defender_names = {"D<(defender)>", "Defender", "C"};
const NAMES defensive_midfielder_names = {"DM<(defensive midfielder)>", "Defensive Midfielder", "D"};
const NAMES midfielder_names = {"M<(midfielder)>", "Midfielder", "E"};
const NAMES attacking_midfielder_names = {"AM<(attacking midfielder)>", "Attacking Midfielder", "F"};
const NAMES forward_names = {"F<(forward)>", "Forward", "G"};
const NAMES striker_names = {"S<(striker)>", "Striker", "H"};
// Side letters can start again at "A" because the sides are gathered in a text of their own: a
// right-sided defender gives "C A".
const NAMES right_names = {"R<(right)>", "Right", "A"};
const NAMES left_names = {"L<(left)>", "Left", "B"};
const NAMES centre_names = {"C<(centre)>", "Centre", "C"};

// One position or side into the text. A letter goes only into an empty text, so the
// letter form names the first position and the first side alone; short sides run
// together.
void append_name(RAW_STRING &output, const NAMES &names, FORM form, bool side)
{
    if (form == FORM::letter_form) {
        if (output.is_empty())
            output.append_text(names.letter);
        return;
    }
    if (!output.is_empty() && !(side && form == FORM::short_form))
        output.append_char('/');
    // The name is translated in a separate text, since translating straight into the output would
    // replace what it already holds.
    RAW_STRING word;
    word.translate(form == FORM::short_form ? names.short_key : names.long_name, 0);
    output.append(word);
}

// Language table ids the news nouns are chosen for.
constexpr int32_t french = 10;
constexpr int32_t italian = 15;
constexpr int32_t spanish = 24;
constexpr int32_t swedish = 30;

int32_t current_language_id()
{
    const DATABASE *database = get_database();
    const LANGUAGE *language = database ? database->get_current_language() : nullptr;
    // -1 equals none of the ids above, so without a language the nouns are translated and the
    // grammar code stays 0.
    return language ? language->get_unique_id() : -1;
}

// The grammar codes a noun has in French, Spanish and Italian.
struct NOUN_CLASS
{
    uint8_t french;
    uint8_t spanish;
    uint8_t italian;
};

constexpr NOUN_CLASS plain_noun = {2, 1, 1};
constexpr NOUN_CLASS full_back_noun = {5, 1, 1};
constexpr NOUN_CLASS winger_noun = {5, 1, 4};

// The Swedish nouns are definite forms in a single-byte character set. A hex escape swallows every
// hex digit that follows it, so a noun with a letter a-f straight after one needs its literal
// split.
struct NOUN
{
    const char *english;
    const char *swedish;
    NOUN_CLASS grammar;
};

class NOUN_CHOICE
{
public:
    NOUN_CHOICE(RAW_STRING &output) : output(output), language(current_language_id()) {}

    // Each noun chosen replaces the one before.
    void choose(const NOUN &noun)
    {
        if (language == swedish)
            output.assign_text(noun.swedish);
        else
            output.translate(noun.english, 0);
        if (language == french)
            grammar = noun.grammar.french;
        else if (language == spanish)
            grammar = noun.grammar.spanish;
        else if (language == italian)
            grammar = noun.grammar.italian;
    }
    uint8_t get_grammar() const { return grammar; }

private:
    RAW_STRING &output;
    int32_t language;
    uint8_t grammar = 0;
};

} // namespace

uint8_t POSITION_MASK::get_text(RAW_STRING &output, const char *format) const
{
    using namespace position_flags;
    const FORM form = form_of(format);
    if (form == FORM::lowercase_form)
        return position_noun(flags, output);

    // A goalkeeper hides every other position, but his sides are still written below.
    if (has(goalkeeper)) {
        append_name(output, goalkeeper_names, form, false);
    } else {
        if (has(sweeper))
            append_name(output, sweeper_names, form, false);
        if (has(defender))
            append_name(output, defender_names, form, false);
        // One midfield name at most, the deepest line first.
        if (has(defensive_midfielder))
            append_name(output, defensive_midfielder_names, form, false);
        else if (has(attacking_midfielder) && (has(midfielder) || !has(attacker)))
            append_name(output, attacking_midfielder_names, form, false);
        else if (has(midfielder))
            append_name(output, midfielder_names, form, false);
        // "Striker" is left for an attacker with none of these flags. Attacking midfielder and
        // attacker without midfielder read "Forward" alone; adding the midfielder gives "Attacking
        // Midfielder/Forward".
        if (has(attacker))
            append_name(output,
                        has(attacking_midfielder | left | right | free_role) ? forward_names : striker_names,
                        form, false);
    }

    RAW_STRING sides;
    if (has(right))
        append_name(sides, right_names, form, true);
    if (has(left))
        append_name(sides, left_names, form, true);
    // Any of the three centre flags gives the one name, so a set holding several does not repeat
    // it.
    if (has(any_centre))
        append_name(sides, centre_names, form, true);
    if (!sides.is_empty()) {
        // Before translation, a defender on both flanks reads "Defender (Right/Left)" in the long
        // form and "Defender Right/Left" in the medium one.
        if (form == FORM::long_form) {
            output.append_text(" (");
            output.append(sides);
            output.append_char(')');
        } else {
            output.append_char(' ');
            output.append(sides);
        }
    }
    return 0;
}

bool POSITION_MASK::matches(const POSITION_MASK &other) const
{
    using namespace position_flags;
    if (has(goalkeeper) && other.has(goalkeeper))
        return true;
    // Free role and central defender lie outside both masks and cannot make a match. A set without
    // any side matches only as a goalkeeper.
    return (flags & other.flags & sides) != 0 && (flags & other.flags & positions) != 0;
}

// The tens hold the rearmost position and the units the first side found: a central defender with
// only the centre gives 34, one who also plays left 31.
int32_t position_sort_code(uint16_t flags)
{
    using namespace position_flags;
    const auto has = [flags](uint16_t flag) { return (flags & flag) != 0; };
    int32_t code = 0;
    if (has(goalkeeper))
        code = 0;
    else if (has(sweeper))
        code = 10;
    else if (has(defender))
        code = 30;
    else if (has(defensive_midfielder))
        code = 40;
    else if (has(midfielder))
        code = 50;
    else if (has(attacking_midfielder))
        code = 60;
    else if (has(attacker))
        code = 70;
    // The second centre flag comes together with the centre, so it has to be tested first or it
    // would never count.
    if (has(left))
        code += 1;
    else if (has(right))
        code += 2;
    else if (has(centre_second))
        code += 3;
    else if (has(centre | central_defender))
        code += 4;
    else if (has(centre_third))
        code += 5;
    return code;
}

// Here count is the number of roles found, and it decides both the fallback noun and the utility
// player.
uint8_t position_noun(uint16_t flags, RAW_STRING &output)
{
    using namespace position_flags;
    const auto has = [flags](uint16_t flag) { return (flags & flag) != 0; };
    NOUN_CHOICE noun(output);
    int32_t count = 0;
    if (has(goalkeeper)) {
        noun.choose({"goalkeeper", "m\xE5lvakten", plain_noun});
        count = 1;
    }
    if (has(sweeper)) {
        noun.choose({"sweeper", "liberon", plain_noun});
        ++count;
    }
    if (has(defender)) {
        ++count;
        if (!has(centre))
            noun.choose({"full back", "ytterbacken", full_back_noun});
        else if (has(left | right))
            noun.choose({"defender", "f\xF6rsvararen", plain_noun});
        else
            noun.choose({"central defender", "mittbacken", plain_noun});
    }
    // A defender without the centre keeps "full back" from the step above, though the role is
    // still counted.
    if (has(defensive_midfielder)) {
        ++count;
        if (!has(defender) && !has(centre))
            noun.choose({"attacking full back", "offensive ytterbacken", full_back_noun});
        else if (has(centre))
            noun.choose({"defensive midfielder", "defensive mittf\xE4ltaren", plain_noun});
    }
    if (has(midfielder)) {
        ++count;
        noun.choose({"midfielder", "mittf\xE4ltaren", plain_noun});
    }
    // Attacking midfield names a player only when no role further back was found, and otherwise is
    // not counted either.
    if (has(attacking_midfielder) && count == 0) {
        count = 1;
        if (has(centre))
            noun.choose({"attacking midfielder", "offensive mittf\xE4ltaren", plain_noun});
        else if (has(left) && has(right))
            noun.choose({"winger", "yttern", winger_noun});
        else if (has(left))
            noun.choose({"left winger", "v\xE4nsteryttern", winger_noun});
        else
            noun.choose({"right winger", "h\xF6geryttern", winger_noun});
    }
    // An attacker without the centre is not counted: with no other role he ends as "player".
    if (has(attacker) && has(centre)) {
        ++count;
        noun.choose({"forward", "anfallaren", winger_noun});
    }
    // Sweeper, defender, defensive midfielder and midfielder make four, so the noun chosen so far
    // gives way.
    if (count > 3)
        noun.choose({"utility player", "hj\xE4lpgumman", plain_noun});
    if (count == 0)
        noun.choose({"player", "spelaren", plain_noun});
    return noun.get_grammar();
}
