/*
 * Turns a goal's flag bits into one fixed English phrase and passes it on as text for news about a
 * match. goal_phrase settles on one kind of finish from the kinds table, masks the flags down to
 * the modifiers that kind reads, then reduces range, strength and outcome to at most one bit
 * apiece. The four values together are the key of a cell in the rows table. The two tables depend
 * on each other: a mix that a kind can read needs its own row. Both are constant, so no state is
 * kept between calls.
 */
#include "news/kinds/goal_texts.h"

#include "foundation/raw_string.h"
#include "news/kinds/match_summary_news.h"

namespace goal_texts {

namespace {

// The three group masks do not overlap: 0xE000 for the ranges, 0xC0000 for the strengths and
// 0x30000 for the outcomes. The reads value of a kind is put together from them or from single
// bits, and goal_phrase uses it to drop what the kind has no wording for.
constexpr uint32_t ranges = close_range | edge_of_area | long_range;
constexpr uint32_t strengths = powerful | tame;
// The flags may hold both of these bits, but a phrase has room for one; outcome_order in
// goal_phrase settles which.
constexpr uint32_t outcomes = deflected | off_the_post;

// The kinds of finish in the order they are looked for, each with the modifiers it reads;
// a goal with none of them is a plain effort.
struct KIND
{
    // A single flag bit. goal_phrase copies it into kind and compares it whole with a row's kind,
    // so a mask of two bits here would match the flags and then find no row.
    uint32_t bit;
    // The modifier bits this kind has wording for. Adding a bit means adding rows: tap_in reads
    // close_range alone and has 2 rows, and letting it read off_the_post as well would need 4.
    // Without the new rows goal_phrase returns null for such a goal and describe_goal falls back
    // to "an effort".
    uint32_t reads;
};

// The order decides when the flags name several finishes, since the search stops at the first
// match. With header | diving_header (0x201) the header entry is met first, so the phrase is "a
// header" and the diving one is not reached. Moving an entry changes the text of such goals.
const KIND kinds[] = {
    {header, close_range | strengths},
    {volley, ranges | strengths | outcomes},
    {chip, edge_of_area | long_range},
    {lob, edge_of_area | long_range},
    {low_drive, edge_of_area | long_range | outcomes},
    {screamer, edge_of_area | long_range | outcomes},
    {tap_in, close_range},
    {overhead_kick, close_range | edge_of_area | off_the_post},
    {curling_shot, ranges | outcomes},
    {diving_header, close_range | strengths | off_the_post},
    {free_kick, edge_of_area | long_range | strengths | outcomes},
    {placed_shot, ranges | off_the_post},
    {penalty, off_the_post},
    {freak_goal, ranges},
};

// Zero cannot pass the flags & k.bit test, so a plain effort has no entry in kinds. goal_phrase
// starts from this value and keeps it when the loop finds nothing.
constexpr uint32_t plain_effort = 0;
// A plain effort reads all the modifiers. Counting the unset case in each group, that makes 4
// ranges by 3 strengths by 3 outcomes, so 36 rows; a volley needs as many.
constexpr uint32_t plain_effort_reads = ranges | strengths | outcomes;

// One cell: the kind's bit (0 a plain effort), then the range, strength and outcome bit
// it stands for (0 for "other", "normal" and "plain").
struct GOAL_TEXT_ROW
{
    uint32_t kind;
    // This column and the next two hold one bit or 0, because first_of yields a single bit. A row
    // that joined two ranges here to share a phrase would match nothing, which is why equal
    // phrases are repeated in separate rows.
    uint32_t range;
    uint32_t strength;
    uint32_t outcome;
    // A string literal, which lives as long as the program, so goal_phrase can hand out the
    // pointer and no caller has to free it. The text is also the translation key, so a respelling,
    // even of a blank, makes it a different key.
    const char *text;
};

// The short names have the same values as the flags, so a row's columns compare directly with the
// bits that first_of returns.
constexpr uint32_t cr = close_range;
constexpr uint32_t ea = edge_of_area;
constexpr uint32_t lr = long_range;
constexpr uint32_t pw = powerful;
constexpr uint32_t tm = tame;
constexpr uint32_t dfl = deflected;
constexpr uint32_t post = off_the_post;

// For each kind the rows must cover the product of what it reads: header has 2 ranges by 3
// strengths, 6 rows, and free_kick 3 by 3 by 3, 27. Row order does not matter while no key is
// repeated; of two rows with one key the upper would win. A row with a modifier outside the kind's
// reads cannot be reached. The wording shifts with the mix, so phrases are written out whole: off
// the post, "a powerful volley" blasted and "a tame volley" rolled.
const GOAL_TEXT_ROW rows[] = {
    {header, 0, 0, 0, "a header"},
    {header, 0, pw, 0, "a powerful header"},
    {header, 0, tm, 0, "a tame header"},
    {header, cr, 0, 0, "a close range header"},
    {header, cr, pw, 0, "a powerful close range header"},
    {header, cr, tm, 0, "a tame close range header"},

    {volley, 0, 0, 0, "a volley"},
    {volley, 0, 0, post, "a volley which hit the inside of the post before crossing the line"},
    {volley, 0, 0, dfl, "a volley which was deflected on its way in"},
    {volley, 0, pw, 0, "a powerful volley"},
    {volley, 0, pw, post,
     "a powerful volley which blasted against the inside of the post before hitting the back of the net"},
    {volley, 0, pw, dfl, "a powerful volley which was deflected on its way in"},
    {volley, 0, tm, 0, "a tame volley"},
    {volley, 0, tm, post,
     "a tame volley which rolled against the inside of the post before dribbling across the line"},
    {volley, 0, tm, dfl, "a tame volley which was deflected on its way in"},
    {volley, cr, 0, 0, "a close range volley"},
    {volley, cr, 0, post, "a close range volley which hit the inside of the post before crossing the line"},
    {volley, cr, 0, dfl, "a close range volley which was deflected on its way in"},
    {volley, cr, pw, 0, "a powerful close range volley"},
    {volley, cr, pw, post,
     "a powerful close range volley which hit the inside of the post before hitting the back of the net"},
    {volley, cr, pw, dfl, "a powerful close range volley which was deflected on its way in"},
    {volley, cr, tm, 0, "a tame close range volley"},
    {volley, cr, tm, post, "a tame close range volley which hit the inside of the post before crossing the line"},
    {volley, cr, tm, dfl, "a tame close range volley which was deflected on its way in"},
    {volley, ea, 0, 0, "a volley from the edge of the area"},
    {volley, ea, 0, post,
     "a volley from the edge of the area which hit the inside of the post before crossing the line"},
    {volley, ea, 0, dfl, "a volley from the edge of the area which was deflected on its way in"},
    {volley, ea, pw, 0, "a powerful volley from the edge of the area"},
    {volley, ea, pw, post,
     "a powerful volley from the edge of the area which blasted against the inside of the post before hitting "
     "the back of the net"},
    {volley, ea, pw, dfl, "a powerful volley from the edge of the area which was deflected on its way in"},
    {volley, ea, tm, 0, "a tame volley from the edge of the area"},
    {volley, ea, tm, post,
     "a tame volley from the edge of the area which rolled against the inside of the post before dribbling "
     "across the line"},
    {volley, ea, tm, dfl, "a tame volley from the edge of the area which was deflected on its way in"},
    {volley, lr, 0, 0, "a long range volley"},
    {volley, lr, 0, post, "a long range volley which deflected off the inside of the post before crossing the line"},
    {volley, lr, 0, dfl, "a long range volley which was deflected on its way in"},
    {volley, lr, pw, 0, "a powerful long range volley"},
    {volley, lr, pw, post,
     "a powerful long range volley which deflected off the inside of the post before hitting the back of the "
     "net"},
    {volley, lr, pw, dfl, "a powerful long range volley which was deflected on its way in"},
    // A tame shot from that far out reads as a plain long range one.
    {volley, lr, tm, 0, "a long range volley"},
    {volley, lr, tm, post, "a long range volley which deflected off the inside of the post before crossing the line"},
    {volley, lr, tm, dfl, "a long range volley which was deflected on its way in"},

    {chip, 0, 0, 0, "an audacious chip"},
    {chip, ea, 0, 0, "an audacious chip from the edge of the area"},
    {chip, lr, 0, 0, "an audacious chip from well outside the area"},
    {lob, 0, 0, 0, "an audacious lob"},
    {lob, ea, 0, 0, "an audacious lob from the edge of the area"},
    {lob, lr, 0, 0, "an audacious lob from well outside the area"},

    {low_drive, 0, 0, 0, "a low drive"},
    {low_drive, 0, 0, post, "a low drive which hit the post on its way in"},
    {low_drive, 0, 0, dfl, "a deflected low drive"},
    {low_drive, ea, 0, 0, "from the edge of the area with a low drive"},
    {low_drive, ea, 0, post, "from the edge of the area with a low drive which hit the post on its way in"},
    {low_drive, ea, 0, dfl, "from the edge of the area with a deflected low drive"},
    {low_drive, lr, 0, 0, "from well outside the area with a low drive"},
    {low_drive, lr, 0, post, "from well outside the area with a low drive which hit the post on its way in"},
    {low_drive, lr, 0, dfl, "from well outside the area with a deflected low drive"},

    {screamer, 0, 0, 0, "a screamer"},
    {screamer, 0, 0, post, "a screamer in off the post"},
    {screamer, 0, 0, dfl, "a screamer with the aid of a deflection"},
    {screamer, ea, 0, 0, "a screamer from the edge of the area"},
    {screamer, ea, 0, post, "a screamer which thundered in off the post from the edge of the area"},
    {screamer, ea, 0, dfl, "a screamer from the edge of the area with the help of a deflection"},
    {screamer, lr, 0, 0, "a screamer from well outside the area"},
    {screamer, lr, 0, post, "a screamer in off the post from well outside the area"},
    {screamer, lr, 0, dfl, "a screamer from well outside the area with the aid of a deflection"},

    {tap_in, 0, 0, 0, "a simple tap in"},
    {tap_in, cr, 0, 0, "a simple close range tap in"},

    {overhead_kick, 0, 0, 0, "a spectacular overhead kick"},
    {overhead_kick, 0, 0, post, "a spectacular overhead kick in off the post"},
    {overhead_kick, cr, 0, 0, "a spectacular close range overhead kick"},
    {overhead_kick, cr, 0, post, "a spectacular close range overhead kick in off the post"},
    {overhead_kick, ea, 0, 0, "a spectacular overhead kick from outside the area"},
    {overhead_kick, ea, 0, post, "a spectacular overhead kick in off the post from outside the area"},

    {curling_shot, 0, 0, 0, "a curling shot"},
    {curling_shot, 0, 0, post, "a curling shot which hit the inside of the post before crossing the line"},
    {curling_shot, 0, 0, dfl, "a curling shot which was deflected on its way in"},
    {curling_shot, cr, 0, 0, "a close range curling shot"},
    {curling_shot, cr, 0, post,
     "a close range curling shot which hit the inside of the post before crossing the line"},
    {curling_shot, cr, 0, dfl, "a close range curling shot which was deflected on its way in"},
    {curling_shot, ea, 0, 0, "a curling shot from the edge of the area"},
    {curling_shot, ea, 0, post,
     "a curling shot from the edge of the area which hit the inside of the post before crossing the line"},
    {curling_shot, ea, 0, dfl, "a curling shot from the edge of the area which was deflected on its way in"},
    {curling_shot, lr, 0, 0, "a long range curling shot"},
    {curling_shot, lr, 0, post,
     "a long range curling shot which deflected off the inside of the post before crossing the line"},
    {curling_shot, lr, 0, dfl, "a long range curling shot which was deflected on its way in"},

    {diving_header, 0, 0, 0, "a diving header"},
    {diving_header, 0, 0, post, "a diving header which hit the inside of the post before crossing the line"},
    {diving_header, 0, pw, 0, "a powerful diving header"},
    {diving_header, 0, pw, post,
     "a powerful diving header which blasted against the inside of the post before hitting the back of the net"},
    {diving_header, 0, tm, 0, "a tame diving header"},
    {diving_header, 0, tm, post,
     "a tame diving header which rolled against the inside of the post before dribbling across the line"},
    {diving_header, cr, 0, 0, "a close range diving header"},
    {diving_header, cr, 0, post,
     "a close range diving header which hit the inside of the post before crossing the line"},
    {diving_header, cr, pw, 0, "a powerful close range diving header"},
    {diving_header, cr, pw, post,
     "a powerful close range diving header which hit the inside of the post before hitting the back of the net"},
    {diving_header, cr, tm, 0, "a tame close range diving header"},
    {diving_header, cr, tm, post,
     "a tame close range diving header which hit the inside of the post before crossing the line"},

    {free_kick, 0, 0, 0, "a freekick"},
    {free_kick, 0, 0, post, "a freekick which hit the inside of the post before crossing the line"},
    {free_kick, 0, 0, dfl, "a freekick which was deflected on its way in"},
    {free_kick, 0, pw, 0, "a powerful freekick"},
    {free_kick, 0, pw, post,
     "a powerful freekick which blasted against the inside of the post before hitting the back of the net"},
    {free_kick, 0, pw, dfl, "a powerful freekick which was deflected on its way in"},
    {free_kick, 0, tm, 0, "a tame freekick"},
    {free_kick, 0, tm, post,
     "a tame freekick which rolled against the inside of the post before dribbling across the line"},
    {free_kick, 0, tm, dfl, "a tame freekick which was deflected on its way in"},
    {free_kick, ea, 0, 0, "a freekick from the edge of the area"},
    {free_kick, ea, 0, post,
     "a freekick from the edge of the area which hit the inside of the post before crossing the line"},
    {free_kick, ea, 0, dfl, "a freekick from the edge of the area which was deflected on its way in"},
    {free_kick, ea, pw, 0, "a powerful freekick from the edge of the area"},
    {free_kick, ea, pw, post,
     "a powerful freekick, from the edge of the area, which blasted against the inside of the post before "
     "hitting the back of the net"},
    {free_kick, ea, pw, dfl, "a powerful freekick, from the edge of the area, which was deflected on its way in"},
    {free_kick, ea, tm, 0, "a tame freekick from the edge of the area"},
    {free_kick, ea, tm, post,
     "a tame freekick from the edge of the area which rolled against the inside of the post before dribbling "
     "across the line"},
    {free_kick, ea, tm, dfl, "a tame freekick from the edge of the area which was deflected on its way in"},
    {free_kick, lr, 0, 0, "a long range freekick"},
    {free_kick, lr, 0, post,
     "a long range freekick which deflected off the inside of the post before crossing the line"},
    {free_kick, lr, 0, dfl, "a long range freekick which was deflected on its way in"},
    {free_kick, lr, pw, 0, "a powerful long range freekick"},
    {free_kick, lr, pw, post,
     "a powerful long range freekick which deflected off the inside of the post before hitting the back of the "
     "net"},
    {free_kick, lr, pw, dfl, "a powerful long range freekick which was deflected on its way in"},
    {free_kick, lr, tm, 0, "a long range freekick"},
    {free_kick, lr, tm, post,
     "a long range freekick which deflected off the inside of the post before crossing the line"},
    {free_kick, lr, tm, dfl, "a long range freekick which was deflected on its way in"},

    // The close and long range phrases end in a blank and the close range one off the post
    // has two after its article: the texts as they have always read.
    {placed_shot, 0, 0, 0, "a placed shot"},
    {placed_shot, 0, 0, post, "a placed shot which hit the inside of the post before crossing the line"},
    {placed_shot, cr, 0, 0, "a placed shot from close range "},
    {placed_shot, cr, 0, post,
     "a  placed shot from close range which hit the inside of the post before crossing the line"},
    {placed_shot, ea, 0, 0, "a placed shot from the edge of the area"},
    {placed_shot, ea, 0, post,
     "a placed shot from the edge of the area which hit the inside of the post before crossing the line"},
    {placed_shot, lr, 0, 0, "a placed shot from long range "},
    {placed_shot, lr, 0, post,
     "a placed shot from long range which deflected off the inside of the post before crossing the line"},

    {penalty, 0, 0, 0, "a penalty"},
    {penalty, 0, 0, post, "a penalty in off the post"},

    {freak_goal, 0, 0, 0, "a freak goal"},
    {freak_goal, cr, 0, 0, "a freak goal from close range"},
    {freak_goal, ea, 0, 0, "a freak goal from the edge of the area"},
    {freak_goal, lr, 0, 0, "a freakish goal from well outside the area"},

    {plain_effort, 0, 0, 0, "an effort"},
    {plain_effort, 0, 0, post, "an effort which hit the inside of the post before crossing the line"},
    {plain_effort, 0, 0, dfl, "an effort which was deflected on its way in"},
    {plain_effort, 0, pw, 0, "a powerful effort"},
    {plain_effort, 0, pw, post,
     "a powerful effort which blasted against the inside of the post before hitting the back of the net"},
    {plain_effort, 0, pw, dfl, "a powerful effort which deflected in"},
    {plain_effort, 0, tm, 0, "a tame effort"},
    {plain_effort, 0, tm, post,
     "a weak effort which rolled against the inside of the post before dribbling across the line"},
    {plain_effort, 0, tm, dfl, "a tame effort which was deflected on its way in"},
    {plain_effort, cr, 0, 0, "a close range effort"},
    {plain_effort, cr, 0, post, "a close range effort which hit the inside of the post before crossing the line"},
    {plain_effort, cr, 0, dfl, "a close range effort which was deflected on its way in"},
    {plain_effort, cr, pw, 0, "a powerful close range effort"},
    {plain_effort, cr, pw, post,
     "a powerful close range effort which hit the inside of the post before hitting the back of the net"},
    {plain_effort, cr, pw, dfl, "a powerful close range effort which was deflected on its way in"},
    {plain_effort, cr, tm, 0, "a weak close range effort"},
    {plain_effort, cr, tm, post,
     "a weak close range effort which hit the inside of the post before crossing the line"},
    {plain_effort, cr, tm, dfl, "a tame, close range effort which was deflected on its way in"},
    {plain_effort, ea, 0, 0, "an effort from the edge of the area"},
    {plain_effort, ea, 0, post,
     "an effort from the edge of the area which hit the inside of the post before crossing the line"},
    {plain_effort, ea, 0, dfl, "an effort from the edge of the area which was deflected on its way in"},
    {plain_effort, ea, pw, 0, "a powerful effort from the edge of the area"},
    {plain_effort, ea, pw, post,
     "a powerful effort from the edge of the area which blasted against the inside of the post before hitting "
     "the back of the net"},
    {plain_effort, ea, pw, dfl, "a powerful effort from the edge of the area which was deflected on its way in"},
    {plain_effort, ea, tm, 0, "a tame effort from the edge of the area"},
    {plain_effort, ea, tm, post,
     "a weak effort from the edge of the area which rolled against the inside of the post before dribbling "
     "across the line"},
    {plain_effort, ea, tm, dfl, "a tame effort from the edge of the area which was deflected on its way in"},
    {plain_effort, lr, 0, 0, "a long range effort"},
    {plain_effort, lr, 0, post,
     "a long range effort which deflected off the inside of the post before crossing the line"},
    {plain_effort, lr, 0, dfl, "a long range effort which took a deflection"},
    {plain_effort, lr, pw, 0, "a powerful long range effort"},
    {plain_effort, lr, pw, post,
     "a powerful long range effort which deflected off the inside of the post before hitting the back of the "
     "net"},
    {plain_effort, lr, pw, dfl, "a powerful long range effort which was deflected on its way in"},
    {plain_effort, lr, tm, 0, "a long range effort"},
    {plain_effort, lr, tm, post,
     "a long range effort which deflected off the inside of the post before crossing the line"},
    {plain_effort, lr, tm, dfl, "a long range effort which took a deflection"},
};

// The first bit of the group, in the group's order, that is set.
uint32_t first_of(uint32_t flags, const uint32_t *order, int32_t count)
{
    // Earlier entries win when several bits are set: with close_range and edge_of_area both in
    // flags, the range order gives close_range. The value returned is the lone bit from the order
    // array and not flags, so it can be compared with a row's column.
    for (int32_t i = 0; i < count; ++i)
        if (flags & order[i])
            return order[i];
    // Zero says the group is unset and equals the 0 that the rows use for that case, so the caller
    // needs no special test.
    return 0;
}

} // namespace

// Traced for 0xA004, which is chip | close_range | long_range: the loop stops at chip, whose reads
// are 0xC000, so read becomes 0x8000. The range is then long_range, strength and outcome are 0,
// and the cell says "an audacious chip from well outside the area". Had chip read close_range,
// that bit would have won. Flags of 0 give "an effort".
const char *goal_phrase(uint32_t flags)
{
    // These start values serve flags without a finish bit. For example powerful | deflected
    // (0x50000) reads as "a powerful effort which deflected in".
    uint32_t kind = plain_effort;
    uint32_t reads = plain_effort_reads;
    for (const KIND &k : kinds) {
        if (flags & k.bit) {
            kind = k.bit;
            reads = k.reads;
            // Stopping here is what turns the table order into a priority. Going on would let a
            // later entry overwrite kind and reads, and a goal with both bits would become a
            // diving header in place of a header.
            break;
        }
    }
    // A modifier the kind does not read counts as unset, so the next one of its group may.
    const uint32_t read = flags & reads;
    // Nearest first. first_of gets a bare pointer, so the count passed with each of these arrays
    // below has to be changed together with the array.
    static const uint32_t range_order[] = {close_range, edge_of_area, long_range};
    // Powerful beats tame: a header with both bits (0xC0001) becomes "a powerful header".
    static const uint32_t strength_order[] = {powerful, tame};
    // A deflection beats the post where the kind reads both: a volley with both bits (0x30002)
    // "was deflected on its way in". A diving header with both (0x30200) reads off_the_post alone,
    // so its phrase mentions the post.
    static const uint32_t outcome_order[] = {deflected, off_the_post};
    // All three picks work on read and not on flags. Taken from flags they could give a value
    // without a row, such as close_range for a lob, and the search would end in null.
    const uint32_t range = first_of(read, range_order, 3);
    const uint32_t strength = first_of(read, strength_order, 2);
    const uint32_t outcome = first_of(read, outcome_order, 2);
    // Modifiers the kind ignores have already become 0, so plain equality of all four values is
    // enough and the rows need no wildcard.
    for (const GOAL_TEXT_ROW &row : rows)
        if (row.kind == kind && row.range == range && row.strength == strength && row.outcome == outcome)
            return row.text;
    // Reached when no row has the four values. The table as it stands has a row for each mix that
    // the reads masks let through, so this matters once a kind is added or its reads are widened.
    return nullptr;
}

} // namespace goal_texts

// The goal phrases belong to the match summary, and other news about a match borrows them.
void MATCH_SUMMARY_NEWS::describe_goal(uint32_t flags, RAW_STRING &text)
{
    // The flags go in unfiltered, since goal_phrase ignores bits outside its tables. The result
    // depends on the flags alone and on nothing stored in the news item.
    const char *phrase = goal_texts::goal_phrase(flags);
    // Every mix a kind reads has its cell; this only guards a table edited short.
    text.translate(phrase ? phrase : "an effort", 0);
}
