// The hand table of the world. Nations and continents carry their real names; the ids the
// game's rules name are fixed here, every other nation takes one from the counter.
#include "tools/world_builder/world_nations.h"

#include <cstring>

namespace world_nations {

namespace {

// Continent ids as the competitions know them.
constexpr uint8_t africa = 1;
constexpr uint8_t asia = 2;
constexpr uint8_t europe = 3;
// Stands for the row named "North and Central America", which also takes the Caribbean nations;
// South America has an id of its own.
constexpr uint8_t america = 4;
constexpr uint8_t oceania = 5;
constexpr uint8_t south_america = 6;

// The ids are written out here and must agree with the constants above, which the nation rows use.
// The short codes are unique only within this table: "NAM" and "SAM" also occur among the nations,
// for Namibia and Samoa, so a code has to be looked up in the right table.
const CONTINENT_ROW continents[] = {
    {1, "Africa", "AFR", "African"},
    {2, "Asia", "ASI", "Asian"},
    {3, "Europe", "EUR", "European"},
    {4, "North and Central America", "NAM", "North American"},
    {5, "Oceania", "OCE", "Oceanian"},
    {6, "South America", "SAM", "South American"},
};

// The last column of each nation row refers to these ids, and so does family_of() in
// world_names.cpp, which chooses the syllables. Ids are not positions: 34 is left out, so 33 is at
// index 32 but 35 at index 33. A new language needs a case in family_of() too, or its names come
// from the English tables.
const LANGUAGE_ROW languages[] = {
    {1, "Albanian"},   {2, "Arabic"},      {3, "Bulgarian"},  {4, "Chinese"},      {5, "Croatian"},
    {6, "Czech"},      {7, "Dutch"},       {8, "English"},    {9, "Finnish"},      {10, "French"},
    {11, "German"},    {12, "Greek"},      {13, "Hebrew"},    {14, "Hungarian"},   {15, "Italian"},
    {16, "Japanese"},  {17, "Korean"},     {18, "Polish"},    {19, "Portuguese"},  {20, "Romanian"},
    {21, "Russian"},   {22, "Norwegian"},  {23, "Serbian"},   {24, "Spanish"},     {25, "Turkish"},
    {26, "Burmese"},   {27, "Malay"},      {28, "Persian"},   {29, "Slovak"},      {30, "Swedish"},
    {31, "Icelandic"}, {32, "Danish"},     {33, "Afrikaans"}, {35, "Amharic"},     {36, "Armenian"},
    {37, "Azeri"},     {38, "Bangla"},     {39, "Estonian"},  {40, "Georgian"},    {41, "Hindi"},
    {42, "Javanese"},  {43, "Khmer"},      {44, "Kyrgyz"},    {45, "Lao"},         {46, "Latvian"},
    {47, "Letzburgesch"}, {48, "Lithuanian"}, {49, "Macedonian"}, {50, "Malagasy"}, {51, "Maltese"},
    {52, "Sinhalese"}, {53, "Slovenian"},  {54, "Somali"},    {55, "Swahili"},     {56, "Tajik"},
    {57, "Tamil"},     {58, "Thai"},       {59, "Uzbek"},     {60, "Vietnamese"},  {61, "Mongol"},
    {62, "Bosnian"},   {63, "Ukrainian"},  {64, "Zulu"},      {65, "Punjabi"},     {66, "Cantonese"},
    {67, "Dzongkha"},  {68, "Tibetan"},
};

// Europe's ids run in alphabetical order; the competitions assume up to 52 nations there,
// 55 in Africa, 40 in Asia, 41 in North and Central America (six of them never entered),
// 13 in Oceania (three never entered) and the ten of South America.
const NATION_ROW nations[] = {
    // Europe
    {119, "Kazakhstan", "KAZ", "Kazakh", europe, 21},
    {752, "Albania", "ALB", "Albanian", europe, 1},
    {753, "Andorra", "AND", "Andorran", europe, 24},
    {754, "Armenia", "ARM", "Armenian", europe, 36},
    {755, "Austria", "AUT", "Austrian", europe, 11},
    {756, "Azerbaijan", "AZE", "Azerbaijani", europe, 37},
    {757, "Belarus", "BLR", "Belarusian", europe, 21},
    {758, "Belgium", "BEL", "Belgian", europe, 7},
    {759, "Bosnia-Herzegovina", "BIH", "Bosnian", europe, 62},
    {760, "Bulgaria", "BUL", "Bulgarian", europe, 3},
    {761, "Croatia", "CRO", "Croatian", europe, 5},
    {762, "Cyprus", "CYP", "Cypriot", europe, 12},
    {763, "Czech Republic", "CZE", "Czech", europe, 6},
    {764, "Denmark", "DEN", "Danish", europe, 32},
    {765, "England", "ENG", "English", europe, 8},
    {766, "Estonia", "EST", "Estonian", europe, 39},
    {767, "Faroe Islands", "FRO", "Faroese", europe, 32},
    {768, "Finland", "FIN", "Finnish", europe, 9},
    {769, "France", "FRA", "French", europe, 10},
    {770, "Georgia", "GEO", "Georgian", europe, 40},
    {771, "Germany", "GER", "German", europe, 11},
    {772, "Greece", "GRE", "Greek", europe, 12},
    {773, "Hungary", "HUN", "Hungarian", europe, 14},
    {774, "Iceland", "ISL", "Icelandic", europe, 31},
    {775, "Israel", "ISR", "Israeli", europe, 13},
    {776, "Italy", "ITA", "Italian", europe, 15},
    {777, "Latvia", "LVA", "Latvian", europe, 46},
    {778, "Liechtenstein", "LIE", "Liechtensteiner", europe, 11},
    {779, "Lithuania", "LTU", "Lithuanian", europe, 48},
    {780, "Luxembourg", "LUX", "Luxembourger", europe, 47},
    {781, "Macedonia", "MKD", "Macedonian", europe, 49},
    {782, "Malta", "MLT", "Maltese", europe, 51},
    {783, "Moldova", "MDA", "Moldovan", europe, 20},
    {784, "Netherlands", "NED", "Dutch", europe, 7},
    {785, "Northern Ireland", "NIR", "Northern Irish", europe, 8},
    {786, "Norway", "NOR", "Norwegian", europe, 22},
    {787, "Poland", "POL", "Polish", europe, 18},
    {788, "Portugal", "POR", "Portuguese", europe, 19},
    {789, "Republic of Ireland", "IRL", "Irish", europe, 8},
    {790, "Romania", "ROU", "Romanian", europe, 20},
    {791, "Russia", "RUS", "Russian", europe, 21},
    {792, "San Marino", "SMR", "Sammarinese", europe, 15},
    {793, "Scotland", "SCO", "Scottish", europe, 8},
    {794, "Slovakia", "SVK", "Slovak", europe, 29},
    {795, "Slovenia", "SVN", "Slovenian", europe, 53},
    {796, "Spain", "ESP", "Spanish", europe, 24},
    {797, "Sweden", "SWE", "Swedish", europe, 30},
    {798, "Switzerland", "SUI", "Swiss", europe, 11},
    {799, "Turkey", "TUR", "Turkish", europe, 25},
    {800, "Ukraine", "UKR", "Ukrainian", europe, 63},
    {801, "Wales", "WAL", "Welsh", europe, 8},
    {802, "Yugoslavia", "YUG", "Yugoslav", europe, 23},
    // Asia: every nation whose clubs the Asian champions league takes under the id its
    // regions and rotations name, the western ones and the eastern ones as it has them.
    {110, "China", "CHN", "Chinese", asia, 4},
    {112, "India", "IND", "Indian", asia, 41},
    {116, "Japan", "JPN", "Japanese", asia, 16},
    {125, "Malaysia", "MAS", "Malaysian", asia, 27},
    {129, "North Korea", "PRK", "North Korean", asia, 17},
    {133, "Saudi Arabia", "KSA", "Saudi", asia, 2},
    {135, "South Korea", "KOR", "South Korean", asia, 17},
    {102720, "Myanmar", "MYA", "Burmese", asia, 26},
    {109, "Hong Kong", "HKG", "Hong Konger", asia, 66},
    {131012, "Singapore", "SIN", "Singaporean", asia, 27},
    {146, "Afghanistan", "AFG", "Afghan", asia, 28},
    {120, "Bahrain", "BHR", "Bahraini", asia, 2},
    {111, "Bangladesh", "BAN", "Bangladeshi", asia, 38},
    {136, "Bhutan", "BHU", "Bhutanese", asia, 67},
    {127, "Brunei", "BRU", "Bruneian", asia, 27},
    {128, "Cambodia", "CAM", "Cambodian", asia, 43},
    {138, "Chinese Taipei", "TPE", "Taiwanese", asia, 4},
    {126, "Guam", "GUM", "Guamanian", asia, 8},
    {108, "Indonesia", "IDN", "Indonesian", asia, 42},
    {114, "Iran", "IRN", "Iranian", asia, 28},
    {117, "Iraq", "IRQ", "Iraqi", asia, 2},
    {123, "Jordan", "JOR", "Jordanian", asia, 2},
    {107, "Kuwait", "KUW", "Kuwaiti", asia, 2},
    {139, "Kyrgyzstan", "KGZ", "Kyrgyz", asia, 44},
    {131, "Laos", "LAO", "Laotian", asia, 45},
    {1662, "Lebanon", "LIB", "Lebanese", asia, 2},
    {134, "Macao", "MAC", "Macanese", asia, 66},
    {122, "Maldives", "MDV", "Maldivian", asia, 8},
    {129505, "Mongolia", "MNG", "Mongolian", asia, 61},
    {124, "Nepal", "NEP", "Nepalese", asia, 41},
    {121, "Oman", "OMA", "Omani", asia, 2},
    {113, "Pakistan", "PAK", "Pakistani", asia, 65},
    {144, "Palestine", "PLE", "Palestinian", asia, 2},
    {129508, "Philippines", "PHI", "Filipino", asia, 8},
    {115, "Qatar", "QAT", "Qatari", asia, 2},
    {118, "Sri Lanka", "SRI", "Sri Lankan", asia, 52},
    {130, "Syria", "SYR", "Syrian", asia, 2},
    {137, "Tajikistan", "TJK", "Tajik", asia, 56},
    {140, "Thailand", "THA", "Thai", asia, 58},
    {132, "Turkmenistan", "TKM", "Turkmen", asia, 21},
    {143, "United Arab Emirates", "UAE", "Emirati", asia, 2},
    {106, "Uzbekistan", "UZB", "Uzbek", asia, 59},
    {103046, "Vietnam", "VIE", "Vietnamese", asia, 60},
    {142, "Yemen", "YEM", "Yemeni", asia, 2},
    // North and Central America
    {362, "Canada", "CAN", "Canadian", america, 8},
    {366, "Costa Rica", "CRC", "Costa Rican", america, 24},
    {370, "El Salvador", "SLV", "Salvadoran", america, 24},
    {373, "Guatemala", "GUA", "Guatemalan", america, 24},
    {376, "Honduras", "HON", "Honduran", america, 24},
    {377, "Jamaica", "JAM", "Jamaican", america, 8},
    {379, "Mexico", "MEX", "Mexican", america, 24},
    {382, "Panama", "PAN", "Panamanian", america, 24},
    {389, "Trinidad and Tobago", "TRI", "Trinidadian", america, 8},
    {390, "United States", "USA", "American", america, 8},
    {917496, "Guadeloupe", "GLP", "Guadeloupean", america, 10},
    {917498, "Martinique", "MTQ", "Martinican", america, 10},
    {917502, "French Guiana", "GUF", "French Guianese", america, 10},
    {917506, "Saint Martin", "SMN", "Saint-Martinois", america, 10},
    {917508, "Sint Maarten", "SMA", "Sint Maartener", america, 7},
    {918748, "Bonaire", "BOE", "Bonairean", america, 7},
    {0, "Anguilla", "AIA", "Anguillan", america, 8},
    {129523, "Antigua and Barbuda", "ATG", "Antiguan", america, 8},
    {0, "Aruba", "ARU", "Aruban", america, 7},
    {0, "Bahamas", "BAH", "Bahamian", america, 8},
    {129517, "Barbados", "BRB", "Barbadian", america, 8},
    {0, "Belize", "BLZ", "Belizean", america, 8},
    {129520, "Bermuda", "BER", "Bermudian", america, 8},
    {0, "British Virgin Islands", "VGB", "Virgin Islander", america, 8},
    {0, "Cayman Islands", "CAY", "Caymanian", america, 8},
    {364, "Cuba", "CUB", "Cuban", america, 24},
    {0, "Dominica", "DMA", "Dominican", america, 8},
    {0, "Dominican Republic", "DOM", "Dominican", america, 24},
    {0, "Grenada", "GRN", "Grenadian", america, 8},
    {0, "Guyana", "GUY", "Guyanese", america, 8},
    {129514, "Haiti", "HAI", "Haitian", america, 10},
    {0, "Montserrat", "MSR", "Montserratian", america, 8},
    {0, "Netherlands Antilles", "ANT", "Antillean", america, 7},
    {381, "Nicaragua", "NCA", "Nicaraguan", america, 24},
    {383, "Puerto Rico", "PUR", "Puerto Rican", america, 24},
    {0, "St Kitts and Nevis", "SKN", "Kittitian", america, 8},
    {0, "St Lucia", "LCA", "St Lucian", america, 8},
    {0, "St Vincent and the Grenadines", "VIN", "Vincentian", america, 8},
    {388, "Suriname", "SUR", "Surinamese", america, 7},
    {0, "Turks and Caicos Islands", "TCA", "Turks and Caicos Islander", america, 8},
    {0, "US Virgin Islands", "VIR", "Virgin Islander", america, 8},
    // South America
    {1649, "Argentina", "ARG", "Argentinian", south_america, 24},
    {1650, "Bolivia", "BOL", "Bolivian", south_america, 24},
    {1651, "Brazil", "BRA", "Brazilian", south_america, 19},
    {1652, "Chile", "CHI", "Chilean", south_america, 24},
    {1653, "Colombia", "COL", "Colombian", south_america, 24},
    {1654, "Ecuador", "ECU", "Ecuadorian", south_america, 24},
    {1655, "Paraguay", "PAR", "Paraguayan", south_america, 24},
    {1656, "Peru", "PER", "Peruvian", south_america, 24},
    {1657, "Uruguay", "URU", "Uruguayan", south_america, 24},
    {1658, "Venezuela", "VEN", "Venezuelan", south_america, 24},
    // Oceania
    {1435, "Australia", "AUS", "Australian", oceania, 8},
    {1437, "Fiji", "FIJ", "Fijian", oceania, 8},
    {1438, "New Zealand", "NZL", "New Zealander", oceania, 8},
    {1439, "Papua New Guinea", "PNG", "Papua New Guinean", oceania, 8},
    {1440, "Solomon Islands", "SOL", "Solomon Islander", oceania, 8},
    {1441, "Tahiti", "TAH", "Tahitian", oceania, 10},
    {1442, "Vanuatu", "VAN", "Ni-Vanuatu", oceania, 8},
    {1444, "Samoa", "SAM", "Samoan", oceania, 8},
    {129532, "American Samoa", "ASA", "American Samoan", oceania, 8},
    {918745, "Cook Islands", "COK", "Cook Islander", oceania, 8},
    {1443, "Tonga", "TGA", "Tongan", oceania, 8},
    {1436, "New Caledonia", "NCL", "New Caledonian", oceania, 10},
    {129504, "Kiribati", "KIR", "I-Kiribati", oceania, 8},
    // Africa
    {5, "South Africa", "RSA", "South African", africa, 33},
    {6, "Algeria", "ALG", "Algerian", africa, 2},
    {7, "Angola", "ANG", "Angolan", africa, 19},
    {8, "Benin", "BEN", "Beninese", africa, 10},
    {9, "Botswana", "BOT", "Botswanan", africa, 8},
    {10, "Burkina Faso", "BFA", "Burkinabe", africa, 10},
    {11, "Burundi", "BDI", "Burundian", africa, 10},
    {12, "Cameroon", "CMR", "Cameroonian", africa, 10},
    {13, "Cape Verde", "CPV", "Cape Verdean", africa, 19},
    {14, "Central African Republic", "CTA", "Central African", africa, 10},
    {15, "Chad", "CHA", "Chadian", africa, 10},
    {16, "Comoros", "COM", "Comorian", africa, 10},
    {17, "Congo", "CGO", "Congolese", africa, 10},
    {18, "DR Congo", "COD", "Congolese", africa, 10},
    {19, "Djibouti", "DJI", "Djiboutian", africa, 10},
    {20, "Egypt", "EGY", "Egyptian", africa, 2},
    {21, "Equatorial Guinea", "EQG", "Equatorial Guinean", africa, 24},
    {22, "Eritrea", "ERI", "Eritrean", africa, 35},
    {23, "Ethiopia", "ETH", "Ethiopian", africa, 35},
    {24, "Gabon", "GAB", "Gabonese", africa, 10},
    {25, "Gambia", "GAM", "Gambian", africa, 8},
    {26, "Ghana", "GHA", "Ghanaian", africa, 8},
    {27, "Guinea", "GUI", "Guinean", africa, 10},
    {28, "Guinea-Bissau", "GNB", "Bissau-Guinean", africa, 19},
    {29, "Ivory Coast", "CIV", "Ivorian", africa, 10},
    {30, "Kenya", "KEN", "Kenyan", africa, 55},
    {31, "Lesotho", "LES", "Basotho", africa, 8},
    {32, "Liberia", "LBR", "Liberian", africa, 8},
    {33, "Libya", "LBY", "Libyan", africa, 2},
    {34, "Madagascar", "MAD", "Malagasy", africa, 50},
    {35, "Malawi", "MWI", "Malawian", africa, 8},
    {36, "Mali", "MLI", "Malian", africa, 10},
    {37, "Mauritania", "MTN", "Mauritanian", africa, 2},
    {38, "Mauritius", "MRI", "Mauritian", africa, 8},
    {39, "Morocco", "MAR", "Moroccan", africa, 2},
    {40, "Mozambique", "MOZ", "Mozambican", africa, 19},
    {41, "Namibia", "NAM", "Namibian", africa, 8},
    {42, "Niger", "NIG", "Nigerien", africa, 10},
    {43, "Nigeria", "NGA", "Nigerian", africa, 8},
    {44, "Reunion", "REU", "Reunionese", africa, 10},
    {45, "Rwanda", "RWA", "Rwandan", africa, 10},
    {46, "Sao Tome and Principe", "STP", "Sao Tomean", africa, 19},
    {47, "Senegal", "SEN", "Senegalese", africa, 10},
    {48, "Seychelles", "SEY", "Seychellois", africa, 8},
    {49, "Sierra Leone", "SLE", "Sierra Leonean", africa, 8},
    {50, "Somalia", "SOM", "Somali", africa, 54},
    {51, "Sudan", "SDN", "Sudanese", africa, 2},
    {52, "Swaziland", "SWZ", "Swazi", africa, 8},
    {53, "Tanzania", "TAN", "Tanzanian", africa, 55},
    {54, "Togo", "TOG", "Togolese", africa, 10},
    {55, "Tunisia", "TUN", "Tunisian", africa, 2},
    {129511, "Uganda", "UGA", "Ugandan", africa, 55},
    {917510, "Zambia", "ZAM", "Zambian", africa, 8},
    {918740, "Zanzibar", "ZAN", "Zanzibari", africa, 55},
    {919586, "Zimbabwe", "ZIM", "Zimbabwean", africa, 64},
};

// Every league exactly its count unless the maximum says otherwise.
constexpr int16_t exactly = -2;
// Stands in the maximum's place for a division whose count is not fixed. Both marks are negative,
// so they cannot be mistaken for a real maximum such as the 16 of two Belgian divisions.
constexpr int16_t open = -1;

// In this and the following tables a row is a division's id, its number of clubs, and either a
// maximum or one of the two marks. The English counts add up to 20 + 3 * 24 + 22 = 114.
const DIVISION_ROW eng[] = {{11, 20, exactly}, {12, 24, exactly}, {13, 24, exactly}, {14, 24, exactly},
                            {109201, 22, exactly}};
// The four counts add up to 42, with no open level below them.
const DIVISION_ROW sco[] = {{45, 12, exactly}, {46, 10, exactly}, {47, 10, exactly}, {48, 10, exactly}};
// The Welsh Cup takes 42 clubs of the league below the Premier League.
const DIVISION_ROW wal[] = {{130672, 18, exactly}, {130673, 50, open}};
// Only the first two divisions are fixed, at 22 clubs together; the four open ones ask for 52
// more. The rows do not follow the ids, since 129387 comes before 129386, so a division must be
// found by its id and not by counting rows.
const DIVISION_ROW irl[] = {{129372, 10, exactly}, {129373, 12, exactly}, {129377, 20, open},
                            {129387, 10, open},    {129386, 6, open},     {129388, 16, open}};
// The amateur pools below the National feed the cups: 19 and the three regional pools hold
// about a hundred first teams, and 145438 takes the National's relegated clubs.
const DIVISION_ROW fra[] = {{16, 20, exactly},     {17, 20, exactly},     {18, 20, exactly},
                            {20, 125, open},       {19, 40, open},        {914522, 20, open},
                            {914523, 20, open},    {914524, 20, open},    {145438, 20, open}};
// Divisions 3 and 4 are the only rows of all these tables with a real maximum: each may have 15 or
// 16 clubs. The four open rows below ask for 16 each, 64 together.
const DIVISION_ROW bel[] = {{1, 18, exactly},      {2, 18, exactly},      {3, 15, 16},           {4, 15, 16},
                            {6600088, 16, open}, {6600089, 16, open}, {6600090, 16, open}, {6600091, 16, open}};
// Both divisions are exact and nothing stands below them, so this table asks for 36 clubs and no
// reserve.
const DIVISION_ROW ned[] = {{29, 18, exactly}, {30, 18, exactly}};
// The third row is exact although it is by far the largest: 44 of the 64 clubs are in it.
const DIVISION_ROW nir[] = {{130023, 12, exactly}, {130024, 8, exactly}, {130025, 44, exactly}};
// The second division has 20 clubs and the other six have 18, so the total is 20 + 6 * 18 = 128.
const DIVISION_ROW ita[] = {{32, 18, exactly}, {33, 20, exactly}, {34, 18, exactly}, {35, 18, exactly},
                            {36, 18, exactly}, {37, 18, exactly}, {38, 18, exactly}};
// The last two divisions are uneven on purpose of the data, 17 and 19: together they hold the same
// 36 as two divisions of 18, so changing one count alone alters the total of 72.
const DIVISION_ROW ger[] = {{22, 18, exactly}, {23, 18, exactly}, {26, 17, exactly}, {27, 19, exactly}};
// Five divisions of 20 and one of 22 make 122 fixed places; the open row adds 50 clubs below them.
const DIVISION_ROW esp[] = {{67, 20, exactly}, {68, 22, exactly}, {69, 20, exactly}, {70, 20, exactly},
                            {71, 20, exactly}, {72, 20, exactly}, {115064, 50, open}};
// One of the lower divisions has 19 clubs where its two neighbours have 20, which makes 95 fixed
// places. The open row asks for 96, more than all the divisions above it.
const DIVISION_ROW por[] = {{60, 18, exactly}, {61, 18, exactly}, {62, 20, exactly}, {63, 19, exactly},
                            {64, 20, exactly}, {65, 96, open}};
// Two divisions of ten above an open level of 45, so most of the clubs are outside the fixed
// divisions.
const DIVISION_ROW aut[] = {{136543, 10, exactly}, {136544, 10, exactly}, {136546, 45, open}};
// The top division holds 16 in the first season a new game plays; the level below the
// divisions gives the cup sixteen sides and the second division its new clubs.
const DIVISION_ROW pol[] = {{129558, 16, exactly}, {129559, 18, exactly}, {129560, 30, open}};
// The open level asks for 90 clubs against 32 in the two fixed divisions.
const DIVISION_ROW gre[] = {{129650, 16, exactly}, {129651, 16, exactly}, {129652, 90, open}};
// Twelve each in the first season a new game plays; the level below gives the cup 28 sides
// that season and the second division the two clubs more it takes in the next.
const DIVISION_ROW sui[] = {{137889, 12, exactly}, {137890, 12, exactly}, {137891, 30, open}};
// The four divisions of 12 have ids three apart, from 5745011 to 5745020, and the later ones
// follow no even step, so ids cannot be worked out from a neighbour. The exact rows add up to 190
// clubs; 5754888 has 16 where the others of its group have 18.
const DIVISION_ROW yug[] = {{132321, 18, exactly},  {5745011, 12, exactly}, {5745014, 12, exactly},
                            {5745017, 12, exactly}, {5745020, 12, exactly}, {5756180, 18, exactly},
                            {5756178, 18, exactly}, {5756176, 18, exactly}, {5756173, 18, exactly},
                            {5754884, 18, exactly}, {5754885, 18, exactly}, {5754888, 16, exactly},
                            {132323, 80, open}};
// All nine divisions are exact, but not alike: 136041 has 18 clubs, 136043 has 17 and the other
// seven have 16, which makes 147. There is no open row to take up a change in one of them.
const DIVISION_ROW cze[] = {{131287, 16, exactly}, {131288, 16, exactly}, {136041, 18, exactly},
                            {136042, 16, exactly}, {136043, 17, exactly}, {136044, 16, exactly},
                            {136045, 16, exactly}, {136046, 16, exactly}, {136047, 16, exactly}};
// Two fixed divisions of 16 and 22 stand above six open ones of ten clubs, 60 in all.
const DIVISION_ROW rus[] = {{130486, 16, exactly}, {130487, 22, exactly}, {130489, 10, open}, {130491, 10, open},
                            {130490, 10, open},    {130488, 10, open},    {130493, 10, open}, {130492, 10, open}};
// The three fixed divisions have twelve clubs each; the five open ones ask for ten each.
const DIVISION_ROW cro[] = {{129645, 12, exactly}, {129987, 12, exactly}, {129988, 12, exactly},
                            {129755, 10, open},    {129757, 10, open},    {129758, 10, open},
                            {129756, 10, open},    {129759, 10, open}};
// The fixed divisions have 18, 18, 18, 17 and 17 clubs, 88 together, with ten more in the open
// row.
const DIVISION_ROW tur[] = {{130286, 18, exactly}, {463479, 18, exactly}, {466327, 18, exactly},
                            {466328, 17, exactly}, {466329, 17, exactly}, {130277, 10, open}};
// Below the divisions of 14 and 16 come two blocks of twelve-club divisions: six with the ids 53
// to 58 and twelve with the ids 6400089 to 6400100. That makes 30 + 72 + 144 = 246 fixed places.
// Id 51 is not used, so the first block does not run on from 50.
const DIVISION_ROW swe[] = {{50, 14, exactly},      {52, 16, exactly},      {53, 12, exactly},
                            {54, 12, exactly},      {55, 12, exactly},      {56, 12, exactly},
                            {57, 12, exactly},      {58, 12, exactly},      {6400089, 12, exactly},
                            {6400090, 12, exactly}, {6400091, 12, exactly}, {6400092, 12, exactly},
                            {6400093, 12, exactly}, {6400094, 12, exactly}, {6400095, 12, exactly},
                            {6400096, 12, exactly}, {6400097, 12, exactly}, {6400098, 12, exactly},
                            {6400099, 12, exactly}, {6400100, 12, exactly}, {114506, 36, open}};
// The second level's four regions are never played and hold clubs for the play-off's picks.
const DIVISION_ROW fin[] = {{129120, 14, exactly}, {129131, 14, exactly}, {515844, 8, open}, {515847, 8, open},
                            {515845, 8, open},     {515846, 8, open},     {129123, 100, open}};
// Four divisions of 14 share the third place in the order; with the two above them they make 86
// fixed places, over an open level of 80.
const DIVISION_ROW nor[] = {{1300397, 14, exactly}, {1300398, 16, exactly}, {1300603, 14, exactly},
                            {1300604, 14, exactly}, {1300605, 14, exactly}, {1300606, 14, exactly},
                            {1301420, 80, open}};
// The top division is the smallest, 12 clubs against 16 in each of the two below.
const DIVISION_ROW den[] = {{6, 12, exactly}, {7, 16, exactly}, {8, 16, exactly}};
// The second division has an odd count, 27, so a full round of it leaves a club without a match.
const DIVISION_ROW col[] = {{5260948, 18, exactly}, {5260950, 27, exactly}};
// build_mexico_argentina() uses the first id to record last season's places and to hand out its
// list of 20 team ids. The count of 20 matches that list: with fewer clubs some of the ids would
// not be given, and with more the least known clubs would keep the ids they had.
const DIVISION_ROW mex[] = {{135973, 20, exactly}, {135974, 20, exactly}, {135975, 16, open}};
// The first two ids also stand as constants in world_mexico_argentina.cpp, each with a list of 20
// team ids, so a change of id or count has to be made in both places. The second division's clubs
// are dealt in turn to two home leagues, and 20 clubs give ten to each.
const DIVISION_ROW arg[] = {{102421, 20, exactly}, {102422, 20, exactly}, {108573, 16, open}};
// All thirty rows are exact. The first three ask for 24 + 24 + 128 = 176 clubs; the other 27 range
// from 6 to 24 and add up to 280. The ids are in no order, and 102424 and 102426 stand among the
// small divisions far from 102423, so look a row up by its id.
const DIVISION_ROW bra[] = {{102423, 24, exactly}, {107191, 24, exactly}, {107192, 128, exactly},
                            {107186, 6, exactly},  {107185, 8, exactly},  {313192, 8, exactly},
                            {302207, 6, exactly},  {309678, 10, exactly}, {313194, 10, exactly},
                            {313196, 10, exactly}, {313198, 10, exactly}, {302205, 16, exactly},
                            {309680, 12, exactly}, {313200, 10, exactly}, {313204, 8, exactly},
                            {313202, 16, exactly}, {309682, 12, exactly}, {313220, 12, exactly},
                            {313206, 8, exactly},  {309686, 12, exactly}, {309684, 10, exactly},
                            {313208, 8, exactly},  {313210, 10, exactly}, {102424, 12, exactly},
                            {313212, 8, exactly},  {313214, 6, exactly},  {309688, 10, exactly},
                            {102426, 24, exactly}, {313216, 10, exactly}, {313218, 8, exactly}};
// Ten clubs and twice 18, so 46 in all; id 41 is not used.
const DIVISION_ROW usa[] = {{40, 10, exactly}, {42, 18, exactly}, {43, 18, exactly}};
// The levels below the J2 are never played: they give the cup its first-round clubs.
const DIVISION_ROW jpn[] = {{102428, 16, exactly}, {115424, 12, exactly}, {107318, 47, open},
                            {107317, 2, open},     {107256, 2, open},     {776278, 1, open}};
// Only the top division is fixed. The two open rows ask for 68 clubs against its 12.
const DIVISION_ROW kor[] = {{136407, 12, exactly}, {136412, 58, open}, {136413, 10, open}};
// A single division, and an odd one: with 13 clubs at least one is idle in each round.
const DIVISION_ROW aus[] = {{129985, 13, exactly}};
// Each cup draws seven clubs of the second division.
const DIVISION_ROW isr[] = {{7860000, 12, exactly}, {7860001, 7, open}};
// Eight fixed places and five clubs in an open second level.
const DIVISION_ROW hkg[] = {{5624449, 8, exactly}, {5624450, 5, open}};
// Twelve fixed places, with the same five-club open level as the table above.
const DIVISION_ROW sin[] = {{5395850, 12, exactly}, {5395852, 5, open}};
// The Durand Cup draws up to six clubs of the second level.
const DIVISION_ROW ind[] = {{5624525, 12, exactly}, {7640505, 6, open}};
// The levels below the second are never played: the third takes the relegated and
// refills the second, and both give the cup its clubs.
const DIVISION_ROW chn[] = {{130931, 15, exactly}, {131126, 14, exactly}, {130932, 12, open}, {130933, 8, open}};
// The level below the first division's regions is never played: it holds clubs for the big
// cup and the relegated.
const DIVISION_ROW rsa[] = {{131234, 16, exactly}, {136513, 16, exactly}, {136514, 14, exactly}, {136519, 16, open}};

// Expands to two initialisers, the table and its number of rows, so ROWS(eng) gives eng and 5. The
// argument must be the array itself: on a pointer the division would compile but give a wrong
// count. Counting here means that a row added to a division table needs no other change.
#define ROWS(table) table, static_cast<int32_t>(sizeof table / sizeof table[0])

// Joins a nation, by the three-letter code of its row in nations, to its division table. Each code
// here also occurs there, and none occurs twice. The rows point at the tables above and do not
// copy them, so a table must be defined before this one. A nation without a row here simply has no
// divisions listed.
const ASSOCIATION_ROW associations[] = {
    {"ENG", ROWS(eng), 90}, {"ITA", ROWS(ita), 18}, {"NOR", ROWS(nor), 0},  {"USA", ROWS(usa), 6},
    {"BEL", ROWS(bel), 0},  {"FIN", ROWS(fin), 0}, {"SCO", ROWS(sco), 16}, {"KOR", ROWS(kor), 0},
    {"RSA", ROWS(rsa), 0},  {"GER", ROWS(ger), 16}, {"ARG", ROWS(arg), 0},  {"POR", ROWS(por), 60},
    {"CHN", ROWS(chn), 0},  {"ESP", ROWS(esp), 0}, {"NED", ROWS(ned), 140}, {"SWE", ROWS(swe), 0},
    {"DEN", ROWS(den), 8},  {"FRA", ROWS(fra), 0}, {"GRE", ROWS(gre), 0},  {"NIR", ROWS(nir), 10},
    {"AUS", ROWS(aus), 0},  {"JPN", ROWS(jpn), 0}, {"TUR", ROWS(tur), 0},  {"CRO", ROWS(cro), 0},
    {"BRA", ROWS(bra), 0},  {"IRL", ROWS(irl), 0}, {"POL", ROWS(pol), 0},  {"RUS", ROWS(rus), 0},
    {"CZE", ROWS(cze), 0},  {"YUG", ROWS(yug), 0}, {"AUT", ROWS(aut), 0},  {"SUI", ROWS(sui), 0},
    {"MEX", ROWS(mex), 0},  {"ISR", ROWS(isr), 5}, {"WAL", ROWS(wal), 0},  {"IND", ROWS(ind), 10},
    {"SIN", ROWS(sin), 0},  {"HKG", ROWS(hkg), 0}, {"COL", ROWS(col), 0},
};

#undef ROWS

} // namespace

// Gives the first row and stores the number of rows in count. As in the three getters below, the
// table is static: the pointer stays valid for the whole run and the caller must not free it.
const CONTINENT_ROW *get_continents(int32_t &count)
{
    count = static_cast<int32_t>(sizeof continents / sizeof continents[0]);
    return continents;
}

// The rows are grouped by continent, but not in the order of the continent ids: Europe comes first
// and Africa last. Several rows have the id 0, to be given one later, so an id from this table
// does not identify a nation. Nor does the adjective: "Dominican", "Congolese" and "Virgin
// Islander" each appear twice.
const NATION_ROW *get_nations(int32_t &count)
{
    count = static_cast<int32_t>(sizeof nations / sizeof nations[0]);
    return nations;
}

// The rows are in no order of code or continent; to reach a single nation's divisions use
// find_association().
const ASSOCIATION_ROW *get_associations(int32_t &count)
{
    count = static_cast<int32_t>(sizeof associations / sizeof associations[0]);
    return associations;
}

// Stores 67 although the highest id is 68, because one id is left out. Loop over the count and
// read the id from each row.
const LANGUAGE_ROW *get_languages(int32_t &count)
{
    count = static_cast<int32_t>(sizeof languages / sizeof languages[0]);
    return languages;
}

// Returns the row of a nation's code, or null when the nation has no divisions listed, as for
// "ISL", so the result must be tested before use. The code has to be a terminated string in
// capitals, since the comparison is exact.
const ASSOCIATION_ROW *find_association(const char *code)
{
    // The row is taken by reference because its address is returned: the address of a copy would
    // be dead once the loop moved on.
    for (const ASSOCIATION_ROW &row : associations)
        if (std::strcmp(row.code, code) == 0)
            return &row;
    return nullptr;
}

} // namespace world_nations
