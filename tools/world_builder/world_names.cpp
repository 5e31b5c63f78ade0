// The syllable tables. Each language sounds like itself by taking the tables of its
// family; a name is two to four syllables, the first letter made upper case by hand (no
// locale). Non-ASCII letters are Windows-1252 bytes.
#include "tools/world_builder/world_names.h"

#include "foundation/random.h"

#include <cstring>

namespace world_names {

namespace {

// Syllables separated by '|'; a syllable may end in a space.
using SYLLABLES = const char *;

// One row of syllable tables, shared by the languages that sound alike. Each field is a single
// string that pick() splits at '|', so a space before a bar is part of the syllable and must not
// be trimmed: it decides where words break, and for club words on which side of the city they
// stand.
struct FAMILY
{
    // Also gives the middle part of a city's name, so a change here alters places as well as
    // persons.
    SYLLABLES first_starts;
    SYLLABLES first_ends;
    // An entry may end in a space or a hyphen, as "van der " and "al-" do; capitalise() then
    // starts a new capital after it.
    SYLLABLES second_starts;
    SYLLABLES second_ends;
    // Also gives the extra middle syllable of the longer surnames.
    SYLLABLES place_starts;
    SYLLABLES place_ends;
    // Club words: placed before the city's name when they end in a space, else after it.
    SYLLABLES club_words;
    // Ground words: "%" stands for the city or person named.
    SYLLABLES ground_words;
};


// Indexed by the result of family_of(), so the order of the rows is fixed by the numbers in that
// switch; a new family goes at the end. A string is split after a hex escape when the next letter
// is itself a hex digit, as in "\xE1" "dio": unsplit, the escape would swallow the "d".
const FAMILY families[] = {
    // 0: English
    {"al|ben|har|ed|jos|mar|ter|wil|den|cal|rob|gar|nor|ste",
     "ry|an|win|old|ton|ric|ley|by|mond|ert",
     "ash|brad|cart|dun|fair|gold|hol|kings|mill|pen|ross|thorn|whit|brook",
     "ley|ton|worth|field|more|wick|bury|ham|shaw|by|well|stone",
     "ash|brack|carn|dun|elm|fen|glen|hal|kel|lang|mar|oak|pel|rad|stow|thrap",
     "bury|ford|ham|ley|mouth|port|stead|thorpe|wick|worth|combe|minster",
     "United|Town|Rovers|Athletic|Wanderers|Albion|Rangers|County|Borough|Harriers",
     "% Park|% Road|% Lane|% Ground|% Meadow"},
    // 1: German and Dutch
    {"ger|hein|kla|ul|wol|bern|die|jo|lu|ma|fre|ru",
     "hard|rich|mar|fried|bert|ter|ko|as|ger|win",
     "ber|brau|ha|kes|lin|mei|scho|stein|wag|zim|van der |de ",
     "mann|berg|ler|bach|hof|ner|dorf|\xF6hn|meer|veld",
     "al|bre|dor|fal|gru|ha|kre|lin|mer|ost|ro|wes",
     "burg|stadt|dorf|heim|hausen|feld|dam|hoven|rode|bruck",
     "SV |FC |VfB |Eintracht |Sportfreunde |Borussia |Viktoria ",
     "%stadion|Sportpark %|%-Arena|Waldstadion %"},
    // 2: Nordic
    {"as|bjo|ei|ha|kje|ma|o|ru|sve|tor|ul|jo",
     "rn|ld|nar|var|lf|stein|ar|ik|ne|ri",
     "ber|dahl|eng|hal|lar|lind|nil|pe|sand|str\xF6m|vik|holm",
     "sen|son|gren|strand|lund|berg|qvist|dal|\xF8y|nes",
     "al|berg|fjel|hau|kal|lil|mo|sk\xE5|tro|ves|\xF8st",
     "vik|by|sund|stad|holm|fjord|nes|dal|k\xF6ping|havn",
     "IF|BK|FK|IK |Idrottsf\xF6rening ",
     "%vallen|% Stadion|%parken|% Arena"},
    // 3: Italian and Romanian
    {"al|an|car|da|fa|gian|lu|ma|pa|ro|sal|vin",
     "berto|drea|lo|nio|cesco|luca|rio|olo|ele|tore",
     "bar|can|del |fer|gal|lom|mar|pe|ros|sca|ve|zan",
     "lini|etti|ardi|oni|ucci|escu|ani|ello|ato|eri",
     "ac|bo|cas|fon|gre|mon|or|pal|ri|san |tor|val",
     "zano|iglia|ento|ara|ella|ona|ate|ino|eni|ia",
     "AC |US |Sporting |Virtus |Atletico |Calcio",
     "Stadio %|Campo %|Stadio Comunale %|Arena %"},
    // 4: Spanish and Portuguese
    {"al|ber|car|die|ed|fer|jo|lu|ma|pa|ra|ser",
     "berto|nando|go|s\xE9|is|nuel|blo|fael|gio|uardo",
     "al|be|cas|do|fer|gar|men|or|pe|ro|san|val",
     "ez|eira|ado|illa|ero|\xE3o|ano|ino|aga|uez",
     "al|bal|cor|es|gua|la|mi|pue|ri|san |ta|vi",
     "dera|lanca|rosa|ales|mira|nera|jo|ba|nillo|\xF1o",
     "Deportivo |Atl\xE9tico |Club |Uni\xF3n |Sporting |Real Club |Esporte Clube ",
     "Estadio %|Campo %|Est\xE1" "dio %|Estadio Municipal %"},
    // 5: French
    {"al|ber|cla|da|fran|ger|ju|lo|ma|pa|ro|th\xE9",
     "ain|nard|ude|niel|\xE7ois|ard|les|ic|rc|scal",
     "ber|cha|du|fon|gi|la|mo|ro|ta|ver|bou|le",
     "rand|teau|mont|ier|ard|net|chet|lier|ault|vin",
     "ar|bel|cha|fon|mar|mon|ro|sai|ton|ver|beau|cler",
     "lieu|ville|mont|court|ac|ay|ons|oux|ieux|erre",
     "Olympique |Stade |AS |US |Racing Club |FC ",
     "Stade %|Parc %|Stade Municipal %"},
    // 6: Slavic
    {"bo|dra|i|ja|mi|ni|pa|ra|sla|vla|zo|to",
     "gdan|go|van|ro|lan|kolaj|vel|dek|vko|dimir|ran|mas",
     "bar|dra|ko|le|mar|no|pe|ra|sto|vol|zu|ja",
     "vi\xE6|ski|enko|ov|ek|in|\x9A" "ek|ovi\xE6|ak|ny",
     "be|bra|do|gra|kra|li|no|pol|ra|sla|vol|zla",
     "grad|ovo|sk|nica|ava|ino|ice|ov|ec|oje",
     "Dinamo |Lokomotiva |Slavija |Sloga |Rudar |Iskra ",
     "Stadion %|Gradski Stadion %|Arena %"},
    // 7: Greek, Turkic, Caucasian, Baltic and Hungarian
    {"a|de|ge|ka|la|me|ni|o|ta|ze|ar|le",
     "nis|mir|los|gan|ris|tan|vid|can|nas|ko",
     "ka|pa|de|ye|ko|ma|ni|ta|\xF6z|ba|va|bu",
     "poulos|lu|dis|idis|oglu|yan|dze|as|tis|i",
     "a|ba|ka|ke|la|me|ne|pa|sa|te|va|ze",
     "polis|kent|vari|li|ori|ada|sa|n\xFA|ta|mia",
     "Spor|Athletic Club |Aris |Gen\xE7lik |Dinamo ",
     "% Stadium|Stadio %|% Arena"},
    // 8: Arabic, Persian, Hebrew and the languages of central Asia
    {"a|ha|ja|ka|ma|na|ra|sa|ta|ya|za|fa",
     "mil|san|lid|rim|hir|bil|sif|mad|nan|riq",
     "al-|ba|ha|ka|ma|na|ra|sha|ta|za|ab|el",
     "hari|mani|sadi|diri|zadeh|ani|ov|ayev|abi|uli",
     "al-|ba|da|ha|ka|ma|qa|ra|sa|ta|za|ya",
     "bad|ra|sir|hir|ma|dan|kand|bat|rat|sha",
     "Al-|Sporting |Shabab |Nadi |Ittihad ",
     "% Stadium|% Sports City|% Ground"},
    // 9: East Asian
    {"ha|ji|ka|ko|mi|na|sa|ta|yu|zhi|wen|seo",
     "ro|ki|hu|ming|ho|jun|to|wei|min|shi",
     "ka|ki|mo|na|sa|ta|ya|zh|li|pa|cho|ha",
     "mura|ta|moto|ng|ang|uo|kawa|shi|ung|an",
     "ka|ko|na|sa|shi|ta|ya|hu|ji|qi|dae|po",
     "gawa|zaki|yama|zhou|ning|yang|jeon|san|hai|ju",
     "FC|United|Stars|Dragons|Sportif",
     "% Stadium|% Sports Park|% Arena"},
    // 10: South and South-East Asian
    {"a|ba|da|ka|la|ma|na|pra|ra|sa|su|vi",
     "jay|nu|deep|rin|mal|wat|tan|kit|run|sak",
     "ba|cha|kha|la|ma|na|pa|ra|si|su|ta|wi",
     "wong|jaya|narayan|rat|singh|tan|nga|kul|pong|wan",
     "ba|cha|ka|ma|na|pa|ra|sa|su|ta|wa|ja",
     "pur|bad|nagar|buri|pura|lam|bang|kot|ngam|pet",
     "United|Sporting Club |City|Athletic",
     "% Stadium|% Sports Complex|% Ground"},
    // 11: African
    {"a|ba|che|ka|ku|ma|mu|na|o|se|tha|zi",
     "dou|bo|fumo|si|ye|ni|lo|de|ri|ba",
     "a|ba|di|ka|ma|mba|nko|o|sa|tu|wa|zu",
     "kele|bayo|nde|ra|lu|mbe|tsi|she|mi|ga",
     "a|ba|ka|ki|ma|mba|nya|o|sa|ta|wa|zo",
     "ngo|bura|dou|lala|mbi|tsa|ra|kro|goma|sha",
     "Stars|United|Sporting |Tigers|Eagles",
     "% Stadium|Stade %|% Ground"},
};

// Maps a language id, as listed in the world_nations language table, to a row of families. Each id
// listed there has a case here, and the results stay within 0 to 11, which keeps the indexing by
// callers in bounds. A language added to that table without a case falls to the default and sounds
// English.
int32_t family_of(int32_t language)
{
    switch (language) {
    case 8: case 33: return 0;
    case 7: case 11: case 47: return 1;
    case 9: case 22: case 30: case 31: case 32: case 39: return 2;
    case 15: case 20: case 51: return 3;
    case 19: case 24: return 4;
    case 10: return 5;
    case 3: case 5: case 6: case 18: case 21: case 23: case 29: case 49: case 53: case 62: case 63: return 6;
    case 1: case 12: case 14: case 25: case 36: case 37: case 40: case 46: case 48: return 7;
    case 2: case 13: case 28: case 44: case 56: case 59: return 8;
    case 4: case 16: case 17: case 61: case 66: case 67: case 68: return 9;
    case 26: case 27: case 38: case 41: case 42: case 43: case 45: case 52: case 57: case 58: case 60: case 65:
        return 10;
    case 35: case 50: case 54: case 55: case 64: return 11;
    default: return 0;
    }
}

// Draws one entry of a '|' separated table, each part counting once, so repeating a syllable in a
// table would make it more frequent. It takes exactly one number from the generator, whatever the
// table's length.
std::string pick(SYLLABLES table, RANDOM &random)
{
    // Parts are one more than bars: a table without a bar still has one.
    int32_t count = 1;
    for (const char *p = table; *p; ++p)
        count += *p == '|';
    // Used as a zero-based part number. It must stay below count, because the loop that skips bars
    // does not look for the end of the string.
    int32_t wanted = random.get_number(count);
    const char *start = table;
    // Steps past one bar for each part skipped. In "FC|United|Stars" with wanted 1 it passes
    // "FC|", wanted drops to 0 and start rests on "United".
    while (wanted > 0)
        wanted -= *start++ == '|';
    // The last part has no bar after it, so a null here means the rest of the string.
    const char *end = std::strchr(start, '|');
    return end ? std::string(start, end) : std::string(start);
}

// Upper case for the first letter and after a space or hyphen: ASCII by subtraction, the
// Windows-1252 letters by their fixed distance of 0x20 (0x9A-0x9E by 0x10).
std::string capitalise(std::string text)
{
    bool start = true;
    for (char &c : text) {
        // Plain char may be signed, in which case the accented letters would be negative and fail
        // the range tests below.
        const uint8_t byte = static_cast<uint8_t>(c);
        if (start) {
            // The gaps in these ranges are deliberate: 0xF7 is the division sign, and 0xFF has its
            // capital at 0x9F, not 0x20 lower. Bytes that match no branch pass unchanged.
            if (byte >= 'a' && byte <= 'z')
                c = static_cast<char>(byte - 0x20);
            else if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
                c = static_cast<char>(byte - 0x20);
            else if (byte == 0x9A || byte == 0x9C || byte == 0x9E)
                c = static_cast<char>(byte - 0x10);
        }
        // Set anew for each byte, so only the letter directly after a break is raised: "van der
        // berg" becomes "Van Der Berg" and "al-hari" becomes "Al-Hari".
        start = byte == ' ' || byte == '-';
    }
    return text;
}

// Puts the value in place of each '%' and copies everything else, so "%-Arena" with "Alberdorf"
// gives "Alberdorf-Arena". The value itself is not searched for '%'.
std::string fill(const char *pattern, const std::string &value)
{
    std::string out;
    for (const char *p = pattern; *p; ++p) {
        if (*p == '%')
            out += value;
        else
            out += *p;
    }
    return out;
}

// Real places and clubs that the syllables could spell.
const char *const reserved_names[] = {
    "Bari",   "Bath",    "Bern",   "Bonn",   "Derby",  "Essen",  "Genk",   "Gent",   "Graz",  "Hull",
    "Kiel",   "Lens",    "Lima",   "Lodz",   "Metz",   "Nice",   "Oslo",   "Pisa",   "Riga",  "Roma",
    "Split",  "Ulm",     "Baku",   "Kobe",   "Osaka",  "Nara",   "Malmo",  "Bergen", "Molde", "Brest",
    "Tula",   "Omsk",    "Sochi",  "Kazan",  "Sibiu",  "Arad",   "Parma",  "Siena",  "Lecce", "Como",
    "Ancona", "Verona",  "Padova", "Kotor",  "Bar",    "Niksic", "Sakai",  "Kure",   "Mito",  "Ota",
    "Lagos",  "Accra",   "Dakar",  "Tunis",  "Doha",   "Dubai",  "Aden",   "Sana",   "Hama",  "Homs",
    "Jaffa",  "Haifa",   "Eilat",  "Mosul",  "Basra",  "Kandy",  "Galle",  "Dhaka",  "Delhi", "Pune",
    "Surat",  "Hue",     "Vinh",   "Medan",  "Bogor",  "Ipoh",   "Kota",   "Mombasa", "Tema", "Kumasi",
};

} // namespace

// Compares the whole name byte for byte, so it finds "Bergen" but neither "bergen" nor "Bergen
// FC". Pass the bare, capitalised name.
bool is_reserved_name(const std::string &name)
{
    for (const char *reserved : reserved_names)
        if (name == reserved)
            return true;
    return false;
}

// Joins lower-case syllables of the language's family and capitalises the result once. It does not
// consult the reserved names; a caller that must avoid them asks is_reserved_name() and draws
// again.
std::string make_name(int32_t language, NAME_KIND kind, RANDOM &random)
{
    const FAMILY &family = families[family_of(language)];
    std::string name;
    switch (kind) {
    case NAME_KIND::first_name:
        // Always two parts: "mar" and "win" give "Marwin".
        name = pick(family.first_starts, random) + pick(family.first_ends, random);
        break;
    // In the English tables, 14 starts and 12 ends give 168 short combinations; one of the 16
    // place starts in between adds 2688 longer ones.
    case NAME_KIND::second_name:
        name = pick(family.second_starts, random);
        // A third of the surnames take one more syllable, so the table is large enough
        // for a nation's every person.
        if (random.get_number(3) == 0)
            name += pick(family.place_starts, random);
        name += pick(family.second_ends, random);
        break;
    // The middle part is borrowed from the first names: "ash", "ben" and "ford" give "Ashbenford".
    case NAME_KIND::city:
        // Always three parts: two of them joined often spell a real town ("brad" and
        // "ford").
        name = pick(family.place_starts, random) + pick(family.first_starts, random) + pick(family.place_ends, random);
        break;
    }
    // Done after joining, so syllables inside a word stay lower case.
    return capitalise(name);
}

// The last character of the drawn word decides the order: "SV " goes before the city, while
// "United" follows it after a space.
std::string make_club_name(int32_t language, const std::string &city, RANDOM &random)
{
    const FAMILY &family = families[family_of(language)];
    const std::string word = pick(family.club_words, random);
    if (!word.empty() && word.back() == ' ')
        return word + city;
    // A prefix such as "Al-" is joined straight to the city. The test for an empty word matters
    // because back() on an empty string is undefined.
    if (!word.empty() && word.back() == '-')
        return word + city;
    return city + " " + word;
}

// Draws a ground pattern of the language, then fills it with the person's name when a draw from
// three gives 0 and with the city's name otherwise. "% Park" and "Ashbenford" give "Ashbenford
// Park".
std::string make_stadium_name(int32_t language, const std::string &city, const std::string &person,
                              RANDOM &random)
{
    const FAMILY &family = families[family_of(language)];
    const std::string pattern = pick(family.ground_words, random);
    return fill(pattern.c_str(), random.get_number(3) == 0 ? person : city);
}

std::string make_comp_name(int32_t language, const std::string &kind, RANDOM &random)
{
    // A few draws at most: reserved names are rare among invented words.
    std::string name;
    for (int32_t attempt = 0; attempt < 8; ++attempt) {
        // The kind is added after make_name() has capitalised the place word, so it keeps the case
        // the caller gave it.
        name = make_name(language, NAME_KIND::city, random) + " " + kind;
        if (!is_reserved_name(name))
            break;
    }
    return name;
}

} // namespace world_names
