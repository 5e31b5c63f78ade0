/*
 * Finds the press template that sets a team's place in the table against what was expected of it.
 * find_situation turns the two codes into a pair number through find_pair, works out one flat
 * index with the run group and the phase, and hands it to get_situation. Pair 0 has its templates
 * written out whole, while the others are joined on first use from a run paragraph and a standing
 * paragraph. The tables, find_pair and the index formula share one order, so they have to change
 * together. Templates come back with open tags for the caller to fill.
 */
#include "news/kinds/team_form_texts.h"

#include <string>

namespace team_form_texts {

namespace {

// The codes in table order.
constexpr uint8_t codes[] = {0, 3, 4, 5, 6, 7, 10, 11};
// Must equal the number of entries in codes, since find_pair runs both loops up to it. Eight codes
// give 64 combinations; the two that is_excluded removes leave 62 pairs, which are pair 0 and the
// 61 standing paragraphs below.
constexpr int32_t code_count = 8;
// Each pair owns one block of templates: the phases of run group 0, then those of group 1, and so
// on. With the four groups and three phases filled in below, a block holds 12 and pair 1 starts at
// index 12.
constexpr int32_t templates_per_pair = run_group_count * phase_count;

// The title favourites on top of the table, each template whole: by run group, then phase.
const char *const favourites_on_top[templates_per_pair] = {
    "This fantastic start to the season has seen <%team#1-nickname> rise quickly to the top of the table.\n\n"
    "Fans of the club will be hoping that the team can maintain their fine form to reaffirm their status as "
    "title favourites.",
    "As predicted by the bookmakers at the start of the campaign, <%team#1-nickname> sit atop of the table "
    "after "
    "a great recent run.\n\nAlthough only mid-way through the season many experts feel that it is going to "
    "take a "
    "massive effort from their rivals to dislodge <%team#1-nickname> from their dominant position.",
    "This great result sees the title come closer for <%team#1-nickname> and their fans.\n\nExperts' "
    "predictions "
    "that the club would lift the title seem spot on after their latest result saw them further enhance "
    "their "
    "chances of winning the league.",
    "This dreadful start to the season for <%team#1-nickname> has many fans and experts puzzled.\n\nDespite "
    "being "
    "amongst the favourites to lift the title come the end of the season, dismal recent form has left some "
    "people "
    "doubting the club's title credentials.",
    "{upper}<%team#1-nickname>{s} current run of poor form has seen their position at the head of the table "
    "come "
    "under increasing pressure from their close rivals.\n\nFans of the club will be desperate for the team "
    "to "
    "improve upon poor recent performances to keep ahead of the chasing pack.",
    "It seems these are worrying times at <%team#1-nickname> as they struggle to hold on to their place at "
    "the top "
    "of the table.\n\nSuch desperate form at this late stage of the season has left fans and players very "
    "worried "
    "about whether their current blip in form will lose them the title.",
    "Fans of <%team#1-nickname> will be relieved after the title favourites recorded their first win in ages "
    "after "
    "a poor start to the season.\n\nOptimism is rife amongst fans and pundits that this win heralds their "
    "return "
    "to the title-chasing form that many expected from <%team#1-nickname> this season.",
    "After a mid-season slump, many people's favourites for the title, <%team#1-nickname>, have returned to "
    "winning "
    "ways.\n\nThe general feeling is that this single result could turn around a poor run form for the club "
    "and "
    "put them firmly back on the title trail.",
    "This poorly-timed slump in end of season form has had even the most ardent <%team#1-nickname> fans "
    "nibbling "
    "at their nails.\n\nHowever, their recent win has made many optimistic that the club can hang on at the "
    "top of "
    "the table and get the results necessary to lift the title.",
    "After a fantastic start to the season, fans of <%team#1-nickname> will be hoping that their recent "
    "defeat is "
    "just a minor blip in their seemingly inexorable roll towards the title.\n\nWhile some experts have "
    "stated "
    "that the defeat could play on players' minds, most fans agree that the title favourites will bounce "
    "back "
    "quickly from the defeat.",
    "Media experts are wondering if <%team#1-nickname>{s} recent defeat is a sign that maybe the title "
    "favourites "
    "are not as all-conquering as they seemed.\n\nSome experts feel that doubts could creep in if the club "
    "do not "
    "return to winning ways quickly.",
    "{upper}<%team#1-nickname>{s} recent defeat, their first in a long while, has had managers of their "
    "closest "
    "rivals hoping that it could undermine the club's title aspirations.\n\nThough <%team#1-nickname> remain "
    "top "
    "of the table,their main competitors are hoping this single result could unsettle the team in the run-in "
    "to "
    "the end of the season.",
};

// Every other pair's templates join two paragraphs: the first tells of the run at this
// stage of the season (by run group, then phase) ...
const char *const run_paragraphs[run_group_count][phase_count] = {
    {"This fine start to the season has lifted spirits at <%team#1-nickname>, and <%person#1> will be keen "
     "to keep "
     "his players' minds firmly on the next game.",
     "{upper}<%team#1-nickname>{s} fine recent run has carried them through the middle of the season in good "
     "heart.",
     "With the season drawing to a close, <%team#1-nickname> have timed their good run of form well."},
    {"It has been a difficult start to the season for <%team#1-nickname>, whose poor run of results has left "
     "their "
     "fans frustrated.",
     "{upper}<%team#1-nickname>{s} poor run has dragged on into the middle of the season, and <%string#1> "
     "reports "
     "growing unease around <%stadium#1>.",
     "A poor run this late in the season is the last thing <%team#1-nickname> needed, and <%person#1> knows "
     "that "
     "the time to put it right is running out."},
    {"After a poor opening to the season, <%team#1-nickname> have at last found a win to lift the gloom.",
     "{upper}<%team#1-nickname> have ended their long wait for a win, and everyone at <%stadium#1> will hope "
     "it "
     "marks the turning point of the season.",
     "A win at last has come for <%team#1-nickname> at a vital stage of the season, with only a handful of "
     "games "
     "left to play."},
    {"{upper}<%team#1-nickname>{s} unbeaten start to the season has come to an end, but there was little "
     "sign of "
     "panic among their supporters.",
     "The defeat ends a long unbeaten run for <%team#1-nickname>, and <%string#1> expects the players to be "
     "eager "
     "to start another one.",
     "Losing for the first time in many weeks is a blow for <%team#1-nickname> with the end of the season so "
     "close."},
};

// ... and the second sets where the team stands against what was expected of it, pair by
// pair in table order after the title favourites on top.
const char *const standing_paragraphs[pair_count - 1] = {
    // Expected to win the league.
    "Title favourites before a ball was kicked, <%team#1-nickname> sit in a promotion place, within touching "
    "distance of the top spot they were expected to claim.",
    "Many pundits had <%team#1-nickname> down as favourites for the title, so a place merely in the "
    "respectable "
    "part of the table falls well short of what their supporters demand.",
    "For a club many tipped to win the title, a place in the relegation zone is nothing short of a disaster, "
    "and "
    "the pressure on everyone at <%stadium#1> is mounting.",
    "Expected by many to lift the title, <%team#1-nickname> instead sit only just above the relegation "
    "places, a "
    "position few could have imagined at the start of the campaign.",
    "The bookmakers made <%team#1-nickname> favourites for the title, but a place in mid-table tells a very "
    "different story.",
    "Title favourites at the start of the campaign, <%team#1-nickname> hold a place that would bring "
    "continental "
    "football, though their fans will settle for nothing less than the top spot.",
    "{upper}<%team#1-nickname> remain firmly in the race for the title they were tipped to win, and "
    "<%string#1> "
    "believes the top spot is well within their reach.",
    // Expected to win promotion.
    "Expected to mount a promotion challenge, <%team#1-nickname> have gone one better and sit on top of the "
    "table.",
    "{upper}<%team#1-nickname> hold a promotion place, just where the experts expected them to be when the "
    "campaign began.",
    "Hopes of promotion were high at the start of the season, but <%team#1-nickname> sit in a respectable "
    "position some way off the promotion places.",
    "A club tipped to challenge for promotion should not be in the relegation zone, and <%string#1> reports "
    "that "
    "patience among the supporters is wearing thin.",
    "Instead of the promotion push their fans were promised, <%team#1-nickname> find themselves only just "
    "above "
    "the relegation places.",
    "Before the season many expected <%team#1-nickname> to be chasing promotion, yet they sit in mid-table "
    "with "
    "ground to make up.",
    "{upper}<%team#1-nickname> were expected to challenge for promotion and are among the leading clubs in "
    "the "
    "table, with the title itself not out of the question.",
    // Expected to finish in a respectable position.
    "Few expected more than a respectable finish from <%team#1-nickname>, so to find them on top of the "
    "table has "
    "surprised even their own supporters.",
    "A respectable finish was the aim at the start of the campaign, but <%team#1-nickname> now occupy a "
    "promotion "
    "place and dare to dream of more.",
    "{upper}<%team#1-nickname> sit in a respectable position, much as the experts predicted at the start of "
    "the "
    "season.",
    "A respectable finish was thought to be well within the club's reach, but <%team#1-nickname> are in the "
    "relegation zone and facing an unexpected battle.",
    "Expected to finish comfortably in the respectable part of the table, <%team#1-nickname> are "
    "uncomfortably "
    "close to the relegation places.",
    "{upper}<%team#1-nickname> were expected to finish in a respectable position, and a place in mid-table "
    "leaves "
    "them a little short of that target.",
    "Expected to do no more than finish in a respectable position, <%team#1-nickname> are in the hunt for a "
    "place "
    "in continental competition.",
    "Nobody predicted a title challenge from <%team#1-nickname> this season, yet they are among the clubs at "
    "the "
    "top of the table.",
    // Expected to fight relegation.
    "Most experts had <%team#1-nickname> down as relegation candidates, which makes their place on top of "
    "the "
    "table all the more remarkable.",
    "Written off as relegation fodder before the season, <%team#1-nickname> now occupy a promotion place, to "
    "the "
    "astonishment of the experts.",
    "A battle against relegation was predicted for <%team#1-nickname>, but they sit in a respectable "
    "position and "
    "have so far proved the doubters wrong.",
    "As many predicted, <%team#1-nickname> are in the relegation zone, and <%person#1> faces a hard fight to "
    "keep "
    "the club up.",
    "Tipped to struggle against relegation, <%team#1-nickname> are keeping their heads just above the drop "
    "zone, "
    "as most expected.",
    "Many expected <%team#1-nickname> to be fighting relegation, so a place in mid-table is a welcome "
    "surprise for "
    "their supporters.",
    "Tipped by most for a fight against relegation, <%team#1-nickname> are instead challenging for a place "
    "in "
    "continental competition.",
    "From relegation candidates to title challengers: <%team#1-nickname> have confounded every prediction "
    "made at "
    "the start of the season.",
    // Expected to stay clear of relegation.
    "Staying clear of relegation was the target set for <%team#1-nickname>, so sitting on top of the table "
    "is far "
    "beyond anyone's expectations.",
    "The club's aim was simply to stay clear of the relegation places, but <%team#1-nickname> now find "
    "themselves "
    "in a promotion place.",
    "Expected only to stay clear of relegation, <%team#1-nickname> sit in a respectable position and are "
    "comfortably ahead of that target.",
    "{upper}<%team#1-nickname> were expected to stay clear of the relegation places, but they are in the "
    "relegation zone and in real danger of the drop.",
    "{upper}<%team#1-nickname> sit just above the relegation places, much as was predicted at the start of "
    "the "
    "season.",
    "Staying clear of relegation was the aim, and a place in mid-table means <%team#1-nickname> are on "
    "course to "
    "do a little better than that.",
    "Few gave <%team#1-nickname> hope of more than avoiding relegation, yet they hold a place that would "
    "bring "
    "continental football.",
    "A club expected only to avoid relegation, <%team#1-nickname> are among the title challengers, and "
    "<%string#1> can scarcely believe it.",
    // Expected to finish in mid-table.
    "A season in mid-table was predicted for <%team#1-nickname>, so their place on top of the table has "
    "taken "
    "everyone by surprise.",
    "Expected to finish in mid-table, <%team#1-nickname> occupy a promotion place and their supporters are "
    "starting to believe.",
    "Predicted a mid-table finish, <%team#1-nickname> are in a respectable position and slightly ahead of "
    "what was "
    "expected of them.",
    "A quiet season in mid-table was what most expected, but <%team#1-nickname> are in the relegation zone "
    "and "
    "looking over their shoulders.",
    "Expected to finish in mid-table, <%team#1-nickname> are only just above the relegation places, and "
    "their fans "
    "are growing anxious.",
    "{upper}<%team#1-nickname> are in mid-table, exactly where most of the experts expected them to be.",
    "The experts predicted a mid-table finish, but <%team#1-nickname> are pushing for a place in continental "
    "competition.",
    "A season of mid-table football was predicted, yet <%team#1-nickname> find themselves among the clubs "
    "challenging for the title.",
    // Expected to qualify for continental competition.
    "Expected to push for a continental place, <%team#1-nickname> have done even better and sit on top of "
    "the "
    "table.",
    "A continental place was the target for <%team#1-nickname>, but a respectable position leaves them short "
    "of "
    "it for now.",
    "Expected to challenge for continental football, <%team#1-nickname> are instead in the relegation zone, "
    "and "
    "<%string#1> reports mounting anger among the fans.",
    "A club that hoped to qualify for continental competition, <%team#1-nickname> are only just above the "
    "relegation places.",
    "Hopes of continental football were high before the season, but <%team#1-nickname> sit in mid-table with "
    "work "
    "to do.",
    "{upper}<%team#1-nickname> hold a place that would bring continental football, just as was expected of "
    "them.",
    "Expected to push for a continental place, <%team#1-nickname> are doing better still and are among the "
    "clubs "
    "challenging for the title.",
    // Expected to challenge for the title.
    "Tipped to challenge for the title, <%team#1-nickname> sit on top of the table, and <%person#1> will "
    "want them "
    "to stay there.",
    "Expected to challenge for the title, <%team#1-nickname> hold a promotion place and remain close to the "
    "leaders.",
    "A title challenge was expected, but <%team#1-nickname> sit in a respectable position some way off the "
    "pace at "
    "the top.",
    "For a club tipped to challenge for the title, a place in the relegation zone is a shock that "
    "<%string#1> "
    "describes as a crisis.",
    "{upper}<%team#1-nickname> were expected to challenge for the title but are only just above the "
    "relegation "
    "places.",
    "A title challenge was predicted for <%team#1-nickname>, but they are stuck in mid-table and their fans "
    "are "
    "losing patience.",
    "Expected to challenge for the title, <%team#1-nickname> hold a place that would bring continental "
    "football, a "
    "little short of their ambitions.",
    "{upper}<%team#1-nickname> are among the clubs challenging for the title, just as the experts predicted.",
};

// Takes codes, not positions in the table. Expected 3 with standing 10, and expected 10 with
// standing 3, have no standing paragraph, so they must not use up a pair number either. Allowing
// one of them means adding its paragraph at the right place, dropping it here and raising the pair
// count, because the pairs behind it all move up by one.
bool is_excluded(int32_t expectation, int32_t standing)
{
    return (expectation == 3 && standing == 10) || (expectation == 10 && standing == 3);
}

// Every pair's templates but the first, joined once; the keys live as long as the program.
const std::string *joined_templates()
{
    // The initialiser runs once, on the first call, and the language makes other threads wait for
    // it. Holding a pointer instead of the array itself means that no destructor runs at exit, so
    // a text handed out earlier stays valid until the end of the program.
    static const std::string *const joined = [] {
        auto *all = new std::string[situation_count];
        // Starts behind the first block: entries 0 to 11 stay empty strings, as get_situation
        // answers those from favourites_on_top. Keeping them in the array lets one index serve
        // both sources with no offset to subtract. situation_count must not exceed pair_count
        // times templates_per_pair, or the lookup below would run past the standing paragraphs.
        for (int32_t index = templates_per_pair; index < situation_count; ++index) {
            // Undoes the formula in find_situation. For index 245, 20 whole blocks of 12 take up
            // 240 entries, so the pair is 20; the remainder 5 divided by 3 is run group 1, and 245
            // modulo 3 is phase 2.
            const int32_t pair = index / templates_per_pair;
            const int32_t run_group = index % templates_per_pair / phase_count;
            // The block length is a multiple of phase_count, so the remainder of the whole index
            // is also the remainder within the block.
            const int32_t phase = index % phase_count;
            // Pair 0 has no standing paragraph, so that table is shifted by one: pair 20, expected
            // 4 and standing 7, reads entry 19, on a mid-table place a little short of the target.
            // The blank line is added here, so neither part brings its own. The whole joined text
            // is the key for translation: rewording one run paragraph changes 61 keys, rewording
            // one standing paragraph changes 12.
            all[index] =
                std::string(run_paragraphs[run_group][phase]) + "\n\n" + standing_paragraphs[pair - 1];
        }
        return all;
    }();
    return joined;
}

} // namespace

// Numbers the allowed pairs by walking the table, one expectation after another and each standing
// within it. Codes 0 and 0 give pair 0. An unknown code, such as 1 or 2, gives -1, and so does an
// excluded pair. The position in codes sets the number, not the value of the code, so inserting a
// code shifts the pairs behind it.
int32_t find_pair(uint8_t expectation_code, uint8_t standing_code)
{
    int32_t pair = 0;
    for (int32_t e = 0; e < code_count; ++e)
        for (int32_t s = 0; s < code_count; ++s) {
            // Skipped before the count goes up, so the numbers have no gaps. Expected 3 starts at
            // pair 8 and reaches 13 with standing 7; standing 10 is passed over, and standing 11
            // is 14.
            if (is_excluded(codes[e], codes[s]))
                continue;
            if (codes[e] == expectation_code && codes[s] == standing_code)
                return pair;
            // Goes up only after a pair failed to match, so the number returned is how many
            // allowed pairs stand before it. Codes 11 and 11, the last pair, have 61 before them.
            ++pair;
        }
    return -1;
}

// Takes an index over the whole table and answers null outside it. The text lives until the
// program ends, so callers may keep the pointer but must not free it. The tags in use are team 1,
// person 1, string 1 and stadium 1, which TEAM_FORM_NEWS fills with the team, its manager, the
// quoted source and the ground; a template with any further tag needs a matching insert there.
const char *get_situation(int32_t index)
{
    if (index < 0 || index >= situation_count)
        return nullptr;
    // Pair 0 is answered without building the joined array, so that work waits until another pair
    // is asked for.
    if (index < templates_per_pair)
        return favourites_on_top[index];
    // The index is at least 12 here, so it does not meet the empty entries at the front.
    return joined_templates()[index].c_str();
}

// The two codes come as the news item stores them, but run_group and phase count from 0. Null is a
// normal answer, which tells the caller to leave the paragraph out.
const char *find_situation(uint8_t expectation_code, uint8_t standing_code, int32_t run_group, int32_t phase)
{
    const int32_t pair = find_pair(expectation_code, standing_code);
    // Each part is checked by itself, because the sum would hide a bad one: group 0 with phase 3
    // gives the same offset as group 1 with phase 0, a valid index with the wrong text. The run
    // group of -1 that the news item sends for an unknown run description ends here as well.
    if (pair < 0 || run_group < 0 || run_group >= run_group_count || phase < 0 || phase >= phase_count)
        return nullptr;
    // Block first, then group, then phase. Expected 4 and standing 7 are pair 20, so group 1 and
    // phase 2 give 20 * 12 + 1 * 3 + 2 = 245, a mid-table team on a poor run late in the season.
    return get_situation(pair * templates_per_pair + run_group * phase_count + phase);
}

} // namespace team_form_texts
