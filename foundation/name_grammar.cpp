// The grammar of names: the small changes a name needs where a translated template
// puts it, by the rules of the current language (articles, possessives, elisions,
// contractions, cases and definite forms of player descriptions).
#include "foundation/raw_string.h"

#include "foundation/language_settings.h"
#include "foundation/language_text.h"

#include <cstring>

namespace {

// Player descriptions as the language texts give them (the key, first) with their
// grammatical forms; a value that is no key keeps its text.
const char *const norwegian_descriptions[][4] = {
    {"offensive back", "offensiv back", "offensive back", "den offensive backen"},
    {"offensiv midtbanespiller", "offensiv midtbanespiller", "offensive midtbanespiller", "den offensive midtbanespilleren"},
    {"ballvinner", "ballvinner", "ballvinner", "ballvinneren"},
    {"midtstopper", "midtstopper", "midtstopper", "midtstopperen"},
    {"kreativ angriper", "kreativ angriper", "kreative angriper", "den kreative angriperen"},
    {"dyktige forsvarer", "dyktig forsvarsspiller", "dyktige forsvarsspiller", "den dyktige forsvarsspilleren"},
    {"d\xF8" "delig spiss", "d\xF8" "delig spiss", "d\xF8" "delige spiss", "den d\xF8" "delige spissen"},
    {"forsvarsspiller", "forsvarsspiller", "forsvarsspiller", "forsvarsspilleren"},
    {"defensiv midtbanespiller", "defensiv midtbanespiller", "defensive midtbanespiller", "den defensive midtbanespilleren"},
    {"dynamiske angriper", "dynamisk spiss", "dynamiske spiss", "den dynamiske spissen"},
    {"dynamisk midtbanespiller", "dynamisk midtbanespiller", "dynamiske midtbanespiller", "den dynamiske midtbanespilleren"},
    {"spennende spiss", "spennende spiss", "spennende spiss", "den spennende spissen"},
    {"spennende back", "spennende back", "spennende back", "den spennende backen"},
    {"angriper", "spiss", "spiss", "spissen"},
    {"m\xE5lfarlig midtbanespiller", "m\xE5lfarlig midtbanespiller", "m\xE5lfarlige midtbanespiller", "den m\xE5lfarlige midtbanespilleren"},
    {"back", "back", "back", "backen"},
    {"keeper", "keeper", "keeper", "keeperen"},
    {"m\xE5lscorer", "m\xE5lscorer", "m\xE5lscorer", "m\xE5lscoreren"},
    {"hardtarbeidende midtbanespiller", "hardtarbeidende midtbanespiller", "hardtarbeidende midtbanespiller", "den hardtarbeidende midtbanespilleren"},
    {"avslutter", "avslutter", "avslutter", "avslutteren"},
    {"inspirerende midtbanespiller", "inspirerende midtbanespiller", "den inspirerende midtbanespiller", "inspirerende midtbanespilleren"},
    {"venstre ving", "venstreving", "venstreving", "venstrevingen"},
    {"midtbanespiller", "midtbanespiller", "midtbanespiller", "midtbanespilleren"},
    {"rask forsvarsspiller", "hurtig forsvarsspiller", "hurtige forsvarsspiller", "den hurtige forsvarsspilleren"},
    {"rask back", "hurtig back", "hurtige back", "den hurtige backen"},
    {"hurtige m\xE5lscorer", "hurtig m\xE5lscorer", "hurtige m\xE5lscorer", "den hurtige m\xE5lscoreren"},
    {"hurtige avslutter", "hurtig skarpskytter", "hurtige skarpskytter", "den hurtige skarpskytteren"},
    {"rask midtbanespiller", "hurtig midtbanespiller", "hurtige midtbanespiller", "den hurtige midtbanespilleren"},
    {"spilleren", "spiller", "spiller", "spilleren"},
    {"playmaker", "playmaker", "playmaker", "playmakeren"},
    {"kraftig spiss", "sterk spiss", "sterke spiss", "den sterke spissen"},
    {"kraftesenter", "kraftsenter", "kraftsenter", "kraftsenteren"},
    {"produktive spiss", "produktiv spiss", "produktive spiss", "den produktive spissen"},
    {"trofast midtbanespiller", "p\xE5litelig midtbanespiller", "p\xE5litelige midtbanespiller", "den p\xE5litelige midtbanespilleren"},
    {"h\xF8yre ving", "h\xF8yreving", "h\xF8yreving", "h\xF8yrevingen"},
    {"fersking", "fersking", "fersking", "ferskingen"},
    {"dyktige angriper", "dyktig spiss", "dyktige spiss", "den dyktige spissen"},
    {"sweeper", "sweeper", "sweeper", "sweeperen"},
    {"allsidige spilleren", "allsidig spiller", "allsidige spiller", "den allsidige spilleren"},
    {"veteran", "veteran", "veteran", "vetaranen"},
    {"ving", "ving", "ving", "vingen"},
};

// Form 1 is the accusative the rules use; the other forms are kept with it.
const char *const german_descriptions[][4] = {
    {"offensiver Au\xDF" "enverteidiger", "offensiven Au\xDF" "enverteidiger", "offensive Au\xDF" "enverteidiger", "offensivem Au\xDF" "enverteidiger"},
    {"offensiver Mittelfeldspieler", "offensiven Mittelfeldspieler", "offensive Mittelfeldspieler", "offensivem Mittelfeldspieler"},
    {"Zweikampfspezialist", "Zweikampfspezialisten", "Zweikampfspezialist", "Zweikampfspezialisten"},
    {"Innenverteidiger", "Innenverteidiger", "Innenverteidiger", "Innenverteidiger"},
    {"kreativer St\xFCrmer", "kreativen St\xFCrmer", "kreative St\xFCrmer", "kreativem St\xFCrmer"},
    {"intelligenter Verteidiger", "intelligenten Verteidiger", "intelligente Verteidiger", "intelligentem Verteidiger"},
    {"torgef\xE4hrlicher St\xFCrmer", "torgef\xE4hrlichen St\xFCrmer", "torgef\xE4hrliche St\xFCrmer", "torgef\xE4hrlichem St\xFCrmer"},
    {"Verteidiger", "Verteidiger", "Verteidiger", "Verteidiger"},
    {"defensiver Mittelfeldspieler", "defensiven Mittelfeldspieler", "defensive Mittelfeldspieler", "defensivem Mittelfeldspieler"},
    {"dynamischer St\xFCrmer", "dynamischen St\xFCrmer", "dynamische St\xFCrmer", "dynamischem St\xFCrmer"},
    {"dynamischer Mittelfeldspieler", "dynamischen Mittelfeldspieler", "dynamische Mittelfeldspieler", "dynamischem Mittelfeldspieler"},
    {"aufsehenerregender St\xFCrmer", "aufsehenerregenden St\xFCrmer", "aufsehenerregende St\xFCrmer", "aufsehenerregendem St\xFCrmer"},
    {"aufsehenerregender Au\xDF" "enverteidiger", "aufsehenerregenden Au\xDF" "enverteidiger", "aufsehenerregende Au\xDF" "enverteidiger", "aufsehenerregendem Au\xDF" "enverteidiger"},
    {"St\xFCrmer", "St\xFCrmer", "St\xFCrmer", "St\xFCrmer"},
    {"torgef\xE4hrlicher Mittelfeldspieler", "torgef\xE4hrlichen Mittelfeldspieler", "torgef\xE4hrliche Mittelfeldspieler", "torgef\xE4hrlichem Mittelfeldspieler"},
    {"Au\xDF" "enverteidiger", "Au\xDF" "enverteidiger", "Au\xDF" "enverteidiger", "Au\xDF" "enverteidiger"},
    {"Torwart", "Torwart", "Torwart", "Torwart"},
    {"Torj\xE4ger", "Torj\xE4ger", "Torj\xE4ger", "Torj\xE4ger"},
    {"hart arbeitender Mittelfeldspieler", "hart arbeitenden Mittelfeldspieler", "hart arbeitende Mittelfeldspieler", "hart arbeitendem Mittelfeldspieler"},
    {"Kopfballspezialist", "Kopfballspezialisten", "Kopfballspezialist", "Kopfballspezialisten"},
    {"ideenreicher Mittelfeldspieler", "ideenreichen Mittelfeldspieler", "ideenreiche Mittelfeldspieler", "ideenreichem Mittelfeldspieler"},
    {"Linksau\xDF" "en", "Linksau\xDF" "en", "Linksau\xDF" "en", "Linksau\xDF" "en"},
    {"Mittelfeldspieler", "Mittelfeldspieler", "Mittelfeldspieler", "Mittelfeldspieler"},
    {"schneller Verteidiger", "schnellen Verteidiger", "schnelle Verteidiger", "schnellem Verteidiger"},
    {"schneller Au\xDF" "enverteidiger", "schnellen Au\xDF" "enverteidiger", "schnelle Au\xDF" "enverteidiger", "schnellem Au\xDF" "enverteidiger"},
    {"schneller Torj\xE4ger", "schnellen Torj\xE4ger", "schnelle Torj\xE4ger", "schnellem Torj\xE4ger"},
    {"schneller Kopfballspezialist", "schnellen Kopfballspezialisten", "schnelle Kopfballspezialist", "schnellem Kopfballspezialisten"},
    {"schneller Mittelfeldspieler", "schnellen Mittelfeldspieler", "schnelle Mittelfeldspieler", "schnellem Mittelfeldspieler"},
    {"Spieler", "Spieler", "Spieler", "Spieler"},
    {"Spielmacher", "Spielmacher", "Spielmacher", "Spielmacher"},
    {"kr\xE4" "ftiger St\xFCrmer", "kr\xE4" "ftigen St\xFCrmer", "kr\xE4" "ftige St\xFCrmer", "kr\xE4" "ftigem St\xFCrmer"},
    {"kr\xE4" "ftiger St\xFCrmer", "kr\xE4" "ftigen St\xFCrmer", "kr\xE4" "ftige St\xFCrmer", "kr\xE4" "ftigem St\xFCrmer"},
    {"profilierter Torj\xE4ger", "profilierten Torj\xE4ger", "profilierte Torj\xE4ger", "profiliertem Torj\xE4ger"},
    {"zuverl\xE4ssiger Mittelfeldspieler", "zuverl\xE4ssigen Mittelfeldspieler", "zuverl\xE4ssige Mittelfeldspieler", "zuverl\xE4ssigem Mittelfeldspieler"},
    {"Rechtsau\xDF" "en", "Rechtsau\xDF" "en", "Rechtsau\xDF" "en", "Rechtsau\xDF" "en"},
    {"Neuling", "Neuling", "Neuling", "Neuling"},
    {"technisch starker Mittelfeldspieler", "technisch starken Mittelfeldspieler", "technisch starke Mittelfeldspieler", "technisch starkem Mittelfeldspieler"},
    {"Libero", "Libero", "Libero", "Libero"},
    {"Allrounder", "Allrounder", "Allrounder", "Allrounder"},
    {"alter Veteran", "alten Veteran", "alte Veteran", "altem Veteran"},
    {"Fl\xFCgelspieler", "Fl\xFCgelspieler", "Fl\xFCgelspieler", "Fl\xFCgelspieler"},
};

// Keys sit in column 0, followed by the form after an article and the definite form. With one
// column fewer than the Norwegian table, only forms 1 and 2 exist here, so a marker "the 3" finds
// nothing and leaves the value as it is. The key must match the language text to the letter,
// spelling included, or the value passes through unchanged.
const char *const swedish_descriptions[][3] = {
    {"offensiv ytterback", "offensive ytterback", "den offensive ytterbacken"},
    {"offensiv mittf\xE4ltare", "offensive mittf\xE4ltare", "den offensive mittf\xE4ltaren"},
    {"bollvinnare", "bollvinnare", "bollvinnaren"},
    {"mittback", "mittback", "mittbacken"},
    {"kreativ anfallare", "kreative anfallare", "den kreative anfallaren"},
    {"runtinerad f\xF6rsvarare", "runtinerade f\xF6rsvarare", "den rutinerade f\xF6rsvararen"},
    {"giftig anfallare", "giftige anfallare", "den giftige anfallaren"},
    {"back", "back", "backen"},
    {"defensiv mittf\xE4ltare", "defensive mittf\xE4ltare", "den defensive mittf\xE4ltaren"},
    {"dynamisk anfallare", "dynamiske anfallare", "den dynamiske anfallaren"},
    {"dynamisk mittf\xE4ltare", "dynamiske mittf\xE4ltare", "den dynamiske mittf\xE4ltaren"},
    {"sp\xE4nnande anfallare", "sp\xE4nnande anfallare", "den sp\xE4nnande anfallaren"},
    {"sp\xE4nnande ytterback", "sp\xE4nnande ytterback", "den sp\xE4nnande ytterbacken"},
    {"anfallare", "anfallare", "anfallaren"},
    {"m\xE5lglad mittf\xE4ltare", "m\xE5lglade mittf\xE4ltare", "den m\xE5lglade mittf\xE4ltaren"},
    {"ytterback", "ytterback", "ytterbacken"},
    {"m\xE5lvakt", "m\xE5lvakt", "m\xE5lvakten"},
    {"m\xE5lspruta", "m\xE5lspruta", "m\xE5lsprutan"},
    {"h\xE5rt arbetande mittf\xE4ltare", "h\xE5rt arbetande mittf\xE4ltare", "den h\xE5rt arbetande mittf\xE4ltaren"},
    {"skarpskytt", "skarpskytt", "skarpskytten"},
    {"inspirerad mittf\xE4ltare", "inspirerade mittf\xE4ltare", "den inspirerade mittf\xE4ltaren"},
    {"v\xE4nsterytter", "v\xE4nsterytter", "v\xE4nsteryttern"},
    {"mittf\xE4ltare", "mittf\xE4ltare", "mittf\xE4ltaren"},
    {"snabb f\xF6rsvarare", "snabbe f\xF6rsvarare", "den snabbe f\xF6rsvararen"},
    {"snabb ytterback", "snabbe ytterback", "den snabbe ytterbacken"},
    {"kvick m\xE5lg\xF6rare", "kvicke m\xE5lg\xF6rare", "den kvicke m\xE5lg\xF6raren"},
    {"vass skarpskytt", "vasse skarpskytt", "den vasse skarpskytten"},
    {"snabb mittf\xE4ltare", "snabbe mittf\xE4ltare", "den snabbe mittf\xE4ltaren"},
    {"spelare", "spelare", "spelaren"},
    {"spelf\xF6rdelare", "spelf\xF6rdelare", "spelf\xF6rdelaren"},
    {"kraftfull anfallare", "kraftfulle anfallare", "den kraftfulle anfallaren"},
    {"enorm anfallare", "enorme anfallare", "den enorme anfallaren"},
    {"produktiv avslutare", "produktive avslutare", "den produktive avslutaren"},
    {"p\xE5litlig mittf\xE4ltare", "p\xE5litlige mittf\xE4ltare", "den p\xE5litlige mittf\xE4ltaren"},
    {"h\xF6gerytter", "h\xF6gerytter", "h\xF6geryttern"},
    {"gr\xF6ng\xF6ling", "gr\xF6ng\xF6ling", "gr\xF6ng\xF6lingen"},
    {"skicklig anfallare", "skicklige anfallare", "den skicklige anfallaren"},
    {"libero", "libero", "liberon"},
    {"allt-i-allo spelare", "allt-i-allo spelare", "allt-i-allo spelaren"},
    {"veteran", "veteran", "veteranen"},
    {"ytter", "ytter", "yttern"},
};

// Team-name endings that follow the club's own name: the genitive letter belongs to
// the name, before them ("Brann 'B'" gives "Branns 'B'").
const char *const norwegian_team_suffixes[] = {
    " 'B'", " B Tropp", " Reservelag", " Reservetropp", " Tropp", " U21", " U21 Tropp", " Under 21", " Under 21 Tropp",
};
// Each ending starts with a blank, so only a separate last word counts and not the tail of a
// longer one. The order of the entries is free because add_genitive takes the longest match:
// "Brage B Trupp" matches both " Trupp" (6 characters) and " B Trupp" (8), and becomes "Brages B
// Trupp".
const char *const swedish_team_suffixes[] = {
    " B", " B Trupp", " Reservlag", " Reservtrupp", " Trupp", " U21", " U-21 trupp", " Under 21", " Under 21 trupp",
};

bool is(const RAW_STRING &text, const char *other)
{
    return text.equals(RAW_STRING(other));
}

// "Begins with" as the language rules compare: the shorter text against as many
// leading characters of the longer one.
bool begins(const RAW_STRING &text, const char *start)
{
    return text.compare_prefix(RAW_STRING(start)) == 0;
}

// The test for zero is needed because strchr also finds the terminating zero of the set; without
// it a zero character would count as a member of every set.
bool is_one_of(uint8_t c, const char *set)
{
    return c != 0 && std::strchr(set, c) != nullptr;
}

// A character counts as upper case when lowering it changes it, so digits, punctuation and zero
// give false. Accented letters count only as far as to_lower_char knows them.
bool is_upper_case_letter(uint8_t c)
{
    return to_lower_char(static_cast<char>(c)) != static_cast<char>(c);
}

// An empty text gives false; the length is tested first so that get_char is not asked for position
// -1.
bool ends_in_s(const RAW_STRING &text)
{
    const int32_t length = text.get_length();
    return length > 0 && is_one_of(text.get_char(length - 1), "sS");
}

bool ends_with(const RAW_STRING &text, const char *end)
{
    return text.matches(RAW_STRING(end), 1);
}

// Replaces the value by its form (1 to columns - 1) when it is a key of the table.
template <size_t ROWS, size_t COLUMNS>
void use_description_form(RAW_STRING &value, const char *const (&table)[ROWS][COLUMNS], size_t form)
{
    // Form 0 is the key itself, so asking for it would change nothing. The upper bound keeps the
    // index inside the row, since tables differ in their number of columns.
    if (form < 1 || form >= COLUMNS)
        return;
    for (const auto &row : table) {
        // The search stops at the first row that matches. A form may itself be a key of the table,
        // so going on after the replacement could match the new text; and where a key is listed
        // twice, as one is in the German table, the first row counts.
        if (is(value, row[0])) {
            value.assign_text(row[form]);
            return;
        }
    }
}

// The Norwegian and Swedish genitive: the marker's own letter goes at the end of the
// club's name, before any team-name ending, unless the name already ends in a
// sibilant (C, S, X or Z).
template <size_t COUNT>
void add_genitive(RAW_STRING &value, char letter, const char *const (&suffixes)[COUNT])
{
    // Worked through for "Brann 'B'" with the marker "s": the length is 9 and the ending " 'B'"
    // takes 4, so the name ends at 5. The character at 4 is "n", no sibilant, and the letter goes
    // in at 5: "Branns 'B'". A name such as "Molde" has no ending, and the letter lands at the
    // very end.
    const int32_t length = value.get_length();
    int32_t suffix_length = 0;
    for (const char *suffix : suffixes) {
        // The longest ending found wins: " U21 Tropp" and not " Tropp". The name
        // before it must not be empty.
        const int32_t candidate = static_cast<int32_t>(std::strlen(suffix));
        if (candidate > suffix_length && candidate < length && ends_with(value, suffix))
            suffix_length = candidate;
    }
    // An ending is accepted only when it is shorter than the value, so name_end is 0 only for an
    // empty value, which then stays empty. The sibilant test looks at the last letter of the name
    // proper and not at the ending: "Vikings 'B'" stays as it is.
    const int32_t name_end = length - suffix_length;
    if (name_end <= 0 || is_one_of(value.get_char(name_end - 1), "CcSsXxZz"))
        return;
    // The letter is a single character without a terminating zero, so its length of 1 has to be
    // passed along.
    value.insert(name_end, &letter, 1);
}

// Turns the marker "an" into the article that suits the value and the marker "s" into the
// possessive; other markers vanish. The value itself is only read. The replacement carries its own
// trailing blank, because the parts are later joined without one.
void apply_english(RAW_STRING &before, const RAW_STRING &value, RAW_STRING &after)
{
    if (is(before, "an") || is(before, "An")) {
        const bool capital = is(before, "An");
        const uint8_t c = value.get_char(0);
        bool vowel_sound = false;
        // A vowel in either case settles the matter at once. The second set holds capitals only,
        // letters whose spoken names begin with a vowel, and for these the next character decides:
        // "FC" has an upper-case "C" and gets "an ", "Fenwick" has a small "e" and gets "a ".
        if (is_one_of(c, "AEIOUaeiou")) {
            vowel_sound = true;
        } else if (is_one_of(c, "FHLMNRSX")) {
            // Abbreviations are read letter by letter: an FC, an F.C., but a Fenwick.
            const uint8_t next = value.get_char(1);
            vowel_sound = next == '.' || is_upper_case_letter(next);
        }
        before.assign_text(capital ? (vowel_sound ? "An " : "A ") : (vowel_sound ? "an " : "a "));
    } else {
        before.clear();
    }
    // The apostrophe is part of the replacement: "Fenwick" gives "Fenwick's", while "James"
    // already ends in s and gives "James'". A capital marker "S" gives the same small letter.
    if (is(after, "s") || is(after, "S"))
        after.assign_text(ends_in_s(value) ? "'" : "'s");
    else
        after.clear();
}

bool is_lower_vowel(uint8_t c)
{
    return is_one_of(c, "aeiou");
}

// The marker in front selects the rule, and its text is replaced by the article or preposition
// with a trailing blank, or with none after an elision. Some rules also alter the value: the month
// rule lowers its start, and the stadium rule takes its article away. The gendered markers are the
// one case left unresolved here.
void apply_french(RAW_STRING &before, RAW_STRING &value, RAW_STRING &after, uint8_t grammar_code)
{
    // This is the first character before any rule touches the value, so a branch that changes the
    // value has to read it again, as the month rule does.
    const uint8_t v = value.get_char(0);
    if (is(before, "La position")) {
        before.assign_text(is_lower_vowel(v) ? "L'" : "Le ");
    } else if (is(before, "la position")) {
        before.assign_text(is_lower_vowel(v) ? "l'" : "le ");
    } else if (is(before, "de month")) {
        // The month is lowered before the vowel test, since is_lower_vowel does not know capitals:
        // "Avril" becomes "avril" and takes "d'", where the capital would have led to "de ". "Mai"
        // gives "de mai".
        value.make_lower(0);
        before.assign_text(is_lower_vowel(value.get_char(0)) ? "d'" : "de ");
    } else if (is(before, "match de")) {
        // A friendly is named by an adjective, so the "de" is dropped: "match amical", but "match
        // de " before other values.
        before.assign_text(begins(value, "Amical") || begins(value, "amical") ? "match " : "match de ");
    } else if (is(before, "STAD") || is(before, "\xE0 Stadium")) {
        // The order of the tests matters little, but the blank in "les " and "le " does: it keeps
        // names that merely begin with those letters, such as "Lens", out of the article rules and
        // gives them the plain preposition.
        if (begins(value, "Stade") || begins(value, "Stadium") || begins(value, "Parc")) {
            before.assign_text("au ");
        } else if (begins(value, "les ") || begins(value, "Les ")) {
            // The case must be read from the value before its article is erased. Erasing 0 to 2,
            // both ends included, takes "Les" and leaves the blank, which is why "Aux" has none of
            // its own: "Les Tilleuls" gives "Aux" and " Tilleuls".
            before.assign_text(value.get_char(0) == 'L' ? "Aux" : "aux");
            value.erase_range(0, 2);
        } else if (begins(value, "le ") || begins(value, "Le ")) {
            // The same for the singular: 0 to 1 removes "Le" but not the blank after it, so "le
            // Parc" gives "au" and " Parc".
            before.assign_text(value.get_char(0) == 'L' ? "Au" : "au");
            value.erase_range(0, 1);
        } else {
            before.assign_text("\xE0 ");
        }
    } else if (is(before, "de la") || is(before, "\xE9quipe de") || is(before, "Equipe de")) {
        // The elided forms are for names without a gender of their own; a gendered name
        // keeps the marker for the language's gender table to replace.
        if (grammar_code == 0) {
            // Unlike the position and month rules, this test takes capitals and "y" as well,
            // because the values here are names: "Auxerre" gives "d'Auxerre", "Lens" gives "de
            // Lens".
            const bool elide = is_one_of(v, "AEIOUYaeiouy");
            if (is(before, "de la"))
                before.assign_text(elide ? "d'" : "de ");
            else if (is(before, "Equipe de"))
                before.assign_text(elide ? "Equipe d'" : "Equipe de ");
            else
                before.assign_text(elide ? "\xE9quipe d'" : "\xE9quipe de ");
        }
    } else {
        before.clear();
    }
    // French puts nothing behind the value by rule. Text can still follow it when the gender table
    // has a form for the marker, since that form was fetched before this call and is applied after
    // it.
    after.clear();
}

void apply_german(RAW_STRING &before, RAW_STRING &value, RAW_STRING &after, uint8_t grammar_code)
{
    // The lookup must come before the capital: most keys begin with a small adjective, and
    // "offensiver Mittelfeldspieler" would no longer be found once it began with "O". After the
    // lookup the start of the value is raised, whether or not it was a key.
    use_description_form(value, german_descriptions, 1);
    value.make_upper(0);
    before.clear();
    if (is(after, "s") || is(after, "S")) {
        // Only with code 100 is the genitive decided here: "Libero" takes an "s", a name ending in
        // s takes nothing. With another code the marker stays as written, to be replaced by the
        // gender table or else appended as it stands.
        if (grammar_code == 100)
            after.assign_text(ends_in_s(value) ? "" : "s");
    } else {
        after.clear();
    }
}

void apply_italian(RAW_STRING &before, RAW_STRING &after, uint8_t grammar_code)
{
    before.clear();
    // The grammar code serves as a count in this rule: 0 and 1 give " partita", 2 and more give "
    // partite". The leading blank belongs to the form, because the join adds none.
    if (is(after, "partita (ban)"))
        after.assign_text(grammar_code > 1 ? " partite" : " partita");
    else
        after.clear();
}

// The definite forms of a player description that a marker "the N" or "upper_the N"
// asks for; false, with nothing changed, for any other marker or a form the table
// does not hold.
template <size_t ROWS, size_t COLUMNS>
bool apply_description_marker(const RAW_STRING &before, RAW_STRING &value, const char *const (&table)[ROWS][COLUMNS])
{
    // Entry N - 1 of both lists belongs to form N. With three entries each, they serve tables of
    // up to four columns; a wider table needs longer lists, or the loop below would read past
    // their ends.
    static const char *const plain_markers[] = {"the 1", "the 2", "the 3"};
    static const char *const upper_markers[] = {"upper_the 1", "upper_the 2", "upper_the 3"};
    // In the Norwegian table "the 3" turns "back" into "backen" and "upper_the 3" gives "Backen".
    // A marker that is recognised gives true even when the value is no key; the value then keeps
    // its words, and "upper_the" still raises its start.
    for (size_t form = 1; form < COLUMNS; ++form) {
        const bool upper = is(before, upper_markers[form - 1]);
        if (upper || is(before, plain_markers[form - 1])) {
            use_description_form(value, table, form);
            // The capital has to wait for the lookup, which compares with keys in small letters
            // and overwrites the value on a match.
            if (upper)
                value.make_upper(0);
            return true;
        }
    }
    return false;
}

void apply_norwegian(RAW_STRING &before, RAW_STRING &value, RAW_STRING &after, uint8_t grammar_code)
{
    // Noted first because the branches below overwrite the marker. The capital in "En_lower"
    // concerns the article only: it gives "En " or "Et " in front of a lowered value.
    const bool lower = is(before, "En_lower") || is(before, "en_lower");
    if (is(before, "En") || is(before, "En_lower")) {
        before.assign_text(grammar_code == 0 ? "En " : "Et ");
    } else if (is(before, "en") || is(before, "en_lower")) {
        before.assign_text(grammar_code == 0 ? "en " : "et ");
    } else {
        // The answer is not needed: the value has its new form if the marker was a known one, and
        // the marker is cleared either way so that its text never shows.
        apply_description_marker(before, value, norwegian_descriptions);
        before.clear();
    }
    if (lower)
        value.make_lower(-1);

    // The length over 4 means that something stands before the four characters of " Cup": "Norsk
    // Cup" becomes "Norsk Cupens". Other values get no ending from this marker.
    if (is(after, "ens")) {
        if (value.get_length() > 4 && (ends_with(value, " Cup") || ends_with(value, " cup")))
            value.append_text("ens");
    } else if (is(after, "s") || is(after, "S")) {
        add_genitive(value, static_cast<char>(after.get_char(0)), norwegian_team_suffixes);
    }
    // The endings above were written into the value itself, so the marker has to go, or its
    // letters would be appended a second time.
    after.clear();
}

// The value gets its description form before the genitive is added, because a key with an "s"
// behind it would no longer match the table.
void apply_swedish(RAW_STRING &before, RAW_STRING &value, RAW_STRING &after)
{
    apply_description_marker(before, value, swedish_descriptions);
    before.clear();
    // Returning here keeps the marker, and the join appends it as the definite ending: "Cup" gives
    // "Cupen". Other markers are used up or dropped below.
    if (is(after, "en"))
        return;
    if (is(after, "s") || is(after, "S"))
        add_genitive(value, static_cast<char>(after.get_char(0)), swedish_team_suffixes);
    after.clear();
}

// A marker's replacement from the language's gender table: "<blank>" stands for
// nothing; an empty form leaves the marker as the rules made it.
void use_gender_form(RAW_STRING &marker, const RAW_STRING &form)
{
    if (form.is_empty())
        return;
    if (is(form, "<blank>"))
        marker.clear();
    else
        marker.assign(form);
}

// French contracts "de le" to "du" and "a le" (a with its grave accent) to "au": in one
// place only, that of the first pattern found in this order.
void contract_french_articles(RAW_STRING &text)
{
    // The blank at the end of each pattern limits it to the whole article: "de Lens" and "de les"
    // do not match. The contraction brings its own blank to replace the one erased.
    static const struct
    {
        const char *pattern;
        const char *contraction;
    } contractions[] = {
        {"de le ", "du "},
        {"de Le ", "du "},
        {"\xE0 le ", "au "},
        {"\xE0 Le ", "au "},
    };
    // The order of the patterns decides, not their place in the text: with an "\xE0 le " early on
    // and a "de le " later, only the later one is contracted.
    for (const auto &c : contractions) {
        const RAW_STRING pattern(c.pattern);
        const int32_t position = text.find(pattern, 0, true);
        if (position >= 0) {
            // The end of the range is included, hence the - 1. In "match de Le Mans" the pattern
            // is found at 6 and is 6 characters long, so 6 to 11 are erased and "du " goes in at
            // 6: "match du Mans".
            text.erase_range(position, position + pattern.get_length() - 1);
            text.insert(position, c.contraction, static_cast<int32_t>(std::strlen(c.contraction)));
            return;
        }
    }
}

} // namespace

// Joins a value with the markers around it in three steps: the gender forms are fetched, the rules
// of the language rewrite the parts, and then the gender forms override what the rules made of the
// markers. A rule can therefore clear a marker without losing its gender form.
RAW_STRING RAW_STRING::apply_grammar(RAW_STRING before, RAW_STRING value, RAW_STRING after, uint8_t grammar_code)
{
    RAW_STRING before_form;
    RAW_STRING after_form;
    RAW_STRING unused;
    // Both lookups need the markers as the template wrote them, so they come before any rule
    // changes them. Each call fills a form for either side, and the one for the other side is
    // discarded.
    get_gender_texts(grammar_code, before, before_form, unused);
    get_gender_texts(grammar_code, after, unused, after_form);

    // These two markers work in every language. They are cleared before the switch because the
    // default case keeps markers as written and would print the word itself.
    if (is(before, "upper")) {
        value.make_upper(0);
        before.clear();
    } else if (is(before, "lower")) {
        value.make_lower(-1);
        before.clear();
    }

    const uint8_t type = get_language_grammar_type();
    switch (type) {
    case grammar_english:
        apply_english(before, value, after);
        break;
    case grammar_spanish:
    case grammar_portuguese:
    case grammar_korean:
        // These languages have no rules for markers here, so the value stands alone unless the
        // gender table supplies a form for one side.
        before.clear();
        after.clear();
        break;
    case grammar_french:
        apply_french(before, value, after, grammar_code);
        break;
    case grammar_german:
        apply_german(before, value, after, grammar_code);
        break;
    case grammar_italian:
        apply_italian(before, after, grammar_code);
        break;
    case grammar_norwegian:
        apply_norwegian(before, value, after, grammar_code);
        break;
    case grammar_swedish:
        apply_swedish(before, value, after);
        break;
    default:
        // Danish, Dutch and languages without rules of their own keep the markers as
        // written: "{s}" simply appends an s.
        break;
    }

    // This has to follow the switch: run earlier, the forms would be taken for unknown markers by
    // most of the rules and cleared.
    use_gender_form(before, before_form);
    use_gender_form(after, after_form);
    // Nothing is put between the parts. A blank has to come from a marker's form or from the
    // value, as in "an " or " partite".
    RAW_STRING result(before);
    result.append(value);
    result.append(after);
    // The contraction needs the joined text, since its two halves come from different parts:
    // "match de " from the marker and "Le Mans" from the value meet only here.
    if (type == grammar_french)
        contract_french_articles(result);
    return result;
}
