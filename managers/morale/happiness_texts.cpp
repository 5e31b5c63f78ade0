// The happiness panel's words: a player's status, his concerns and the concerns he may
// develop, from his PLAYER_HAPPINESS_INFO alone. Every text is an English key of the
// language table, its spelling included.
#include "managers/morale/player_happiness_info.h"

#include "database/clubs/nation.h"
#include "database/clubs/team_container.h"
#include "database/persons/person.h"
#include "foundation/array.h"
#include "foundation/raw_string.h"

#include <vector>

namespace {

using INFO = PLAYER_HAPPINESS_INFO;

// The two 32-bit masks are walked as one run of 64 bits: 0 to 31 lie in the low mask, 32 to 63 in
// the high one. Combined bit 35 is therefore bit 3 of the high mask, and the cases in high_key are
// numbered with the 32 already taken off.
constexpr int32_t reason_bits = 64;
// A list names this many persons; a longer one is told by its count and its first ones.
constexpr int32_t names_in_list = 3;

// The bit must lie within 0 to 31, since shifting a 32-bit value by 32 or more is undefined in
// C++. The shift binds tighter than the &, so mask 0x14 with bit 4 becomes 1, then 1 & 1, and
// gives true.
bool holds_bit(uint32_t mask, int32_t bit)
{
    return (mask >> bit & 1u) != 0;
}

// Reads the masks stored in the info, not those handed to a chooser, so it tells whether he has a
// concern now, whatever list of possible ones is being built.
bool has_reasons(const INFO &p)
{
    return p.reasons_low != 0 || p.reasons_high != 0;
}

// Key Player, First Team and Rotation.
bool is_important(const INFO &p)
{
    // Both ends count. The status_1_2 test in status_key is narrower and leaves out 3, so the two
    // can't be swapped for each other.
    return p.status >= 1 && p.status <= 3;
}

// The club's standing against its expectation is a signed byte.
int32_t under_achievement_of(const INFO &p)
{
    // The cast gives the byte its sign: 252 is read as -4, while 3 stays 3. Higher means the club
    // is doing better, whatever the field's name suggests. Compare through this function, because
    // 252 taken unsigned would pass as a great success.
    return static_cast<int8_t>(p.under_achievement);
}

// The persons of a list that resolved; a gap is never named.
int32_t named_count(const std::vector<PERSON *> &persons)
{
    int32_t count = 0;
    // The comparison adds 1 or 0. It has to skip the same entries as fill_names, or the form
    // chosen by by_count would disagree with the number put into the text.
    for (const PERSON *person : persons)
        count += person != nullptr;
    return count;
}

// Works as an ordered chain in which the first match wins, so moving a test changes the text of
// players who meet several. His situation comes first (no club, an offer, leaving, listed, loan),
// then the bands of happiness. Each path returns a literal, so the caller gets a key and never
// null.
const char *status_key(const INFO &p)
{
    // This variable carries the fallback of the stage reached. It serves the player without a club
    // here and is given another text further down, which later branches return when nothing closer
    // fits.
    const char *result = "Is looking for a new club";
    // Has to come before the rest, whose texts speak of his club, his manager or his place in the
    // team.
    if (!p.club)
        return result;
    if (p.considering_offer)
        return "Currently considering a new contract offer";
    const bool reasons = has_reasons(p);
    const bool important = is_important(p);
    const int32_t h = p.happiness;
    // G: the club is doing no worse than a little below what is expected of it.
    const bool g = under_achievement_of(p) >= -4;
    // Once a branch has returned for this value, an ambitious and unprofessional player still
    // being examined must be loyal. The tests on that pair in the two unhappy bands depend on
    // this.
    const bool ambitious_rebel = p.ambitious && p.unprofessional && !p.loyal;
    const bool status_0_6_7 = p.status == 0 || p.status == 6 || p.status == 7;
    const bool status_1_2 = p.status == 1 || p.status == 2;
    // These read the stored masks. The members of the same name in CONCERN_CHOOSER read the masks
    // being listed, which can differ.
    auto low = [&p](int32_t bit) { return holds_bit(p.reasons_low, bit); };
    auto high = [&p](int32_t bit) { return holds_bit(p.reasons_high, bit); };

    // Stands before the leaving, listed and loan tests, so a loyal, important player without
    // concerns at a club doing well gets one of these texts even when he is listed. The limits are
    // strict: happiness 25 or an achievement figure of 2 doesn't qualify, 26 and 3 do.
    if (!reasons && important && h > 25 && under_achievement_of(p) > 2 && p.loyal) {
        if (p.new_arrival)
            return "Is pleased to have joined a successful club";
        // A settled player who isn't long serving skips this block and gets the plain text below
        // it. Inside, form and play are looked at first: a form figure of 41 with 2 appearances in
        // a running season gives the style of play, a single appearance gives the league position,
        // none gives the view from outside.
        if (!p.settled || p.long_serving) {
            if (p.form_figure > 40 && p.appearances > 1 && p.season_under_way)
                return "Enjoys the team's style of play";
            if (p.appearances > 0)
                return "Is proud of the club's league position";
            return "Is happy to see the club performing well in the league";
        }
        return "Is pleased to be at a successful club";
    }
    // From here on the fallback is about departure. It reaches the leaving player without concerns
    // and, far below, the unhappy player with status_bit_8 whom no nearer text fits.
    result = "Looking forward to leaving the club";
    // This block returns in every case, so nothing after it has to consider a player who is
    // leaving. Without concerns he gets the fallback set just above.
    if (p.leaving) {
        if (reasons)
            result = p.loyal && p.long_serving ? "Resigned to leaving the club" : "Looking to the future";
        return result;
    }
    // Also returns in every case. After the test on reasons inside it, the remaining texts are for
    // a listed player without a single stored concern.
    if (p.listed) {
        // Bit 9 is the concern about having joined the club or been treated unfairly, and it has
        // its own text for a new arrival in low_key. When it is set, reasons is true as well and
        // the next test answers instead.
        if (p.new_arrival && !low(9))
            return "Feels he was brought to the club under false pretences";
        if (reasons)
            return "Expecting to leave the club in the near future";
        if (p.low_pressure && p.national_reputation < 2500)
            return "Believes his ambition for a professional career is over";
        // Needs all three flags. A long-serving, loyal player who is no longer young goes on to
        // the reluctant text below, and a young one who isn't loyal goes to the last pair.
        if (p.long_serving && p.young && p.loyal) {
            if (p.hot_headed)
                return "Is angry that his mentor has abandoned him";
            return p.professional ? "Is disappointed that his mentor has abandoned him"
                                  : "Is upset that his mentor has abandoned him";
        }
        if (p.loyal)
            return "Reluctant to leave the club";
        return p.ambitious && p.professional ? "Determined to prove his worth to the team"
                                             : "Doesn't want to leave the club";
    }
    // The texts of this block are about going on loan. All its paths return, so the happiness
    // bands are not reached while this flag is set.
    if (p.status_bit_2) {
        // F: he is not being kept out of the team.
        const bool f = !low(2) && !low(4);
        // High bits 1 and 2 are the rumour of a replacement and too much competition for places.
        // Either one turns a hopeful view of the loan into a suspicious one.
        const bool replaced = high(1) || high(2);
        if (p.young) {
            // A reputation of 4249 still passes and 4250 doesn't. Since this needs no reasons at
            // all, the bits behind f and replaced are known to be clear here and need no second
            // look.
            if (!reasons && !important && p.national_reputation <= 4249 && p.professional)
                return "Looking forward to gaining first team experience by going on loan";
            // Comes before the test of f, so an ambitious young player who isn't loyal doubts the
            // loan even when he is being kept out of the team.
            if (p.ambitious && !p.loyal)
                return "Not sure what he will gain by going on loan";
            if (f)
                return replaced ? "Thinks he is being loaned out in order to ensure he leaves the club"
                                : "Hoping to gain first team experience from going on loan";
            return "Feels he is to good to be loaned out";
        }
        if (!f)
            return "Feels he is to good to be loaned out";
        return replaced ? "Thinks he is being loaned out in order to ensure he leaves the club" : "Unknown";
    }
    // The texts name a new manager, so a club without one is ruled out first. A new arrival with a
    // stored concern passes on to the bands below.
    if (!reasons && !p.no_manager && p.ambitious && p.loyal && p.new_arrival)
        return p.low_pressure ? "Hoping to impress his new manager" : "Wants to impress his new manager";
    if (p.loyal && p.long_serving && p.retiring && !reasons)
        return "Would like to remain at the club after his playing career is over";
    // A disloyal player must be far happier before he stands by a struggling club. With the
    // achievement figure at -5, status 2 and happiness 50, one who isn't disloyal gets a text
    // here, while a disloyal one needs 76 or more and goes on to the band 0 to 75.
    if (!g && important && h > (p.disloyal ? 75 : 25))
        return p.determined ? "Will strive to help the club improve it's league position"
                            : "Feels the team has more potential than it is showing";

    // The bands are tested as 76 and up, 0 to 75, then -50 and below; what is left after the three
    // is -49 to -1. Every band returns, so the order of the first two matters: 80 would satisfy
    // the second test too.
    if (h >= 76) {
        if (!p.is_player)
            return "Happy with his role at the club";
        if (p.status_bit_8)
            return reasons ? "Considering leaving the club" : "Not sure if he should leave the club";
        // Bits 0 and 8 are the wish for a bigger club and for a new challenge. They outrank the
        // good mood, so even a very happy player with one of them is shown as undecided.
        if (low(0) || low(8))
            return "Not sure if he should leave the club";
        if (ambitious_rebel)
            return "Happy with conditions at the club currently";
        if (low(1))
            return "Wants to commit his future to the club";
        // Bits 2 and 4 both concern his place in the team. They decide the text before his status
        // does, so a key player who is left out isn't said to be enjoying his football.
        if (low(2) || low(4)) {
            if (!g && p.unprofessional)
                return "Believes the club's poor position is partly due to his absence";
            return !g && p.loyal ? "Wants to help the club improve it's league position"
                                 : "Happy to stay at the club";
        }
        // The long injury changes the wording because a player who can't play shouldn't be said to
        // enjoy playing. The same split appears in the next band.
        if (status_1_2)
            return p.long_injury ? "Is enjoying being at the club" : "Is enjoying playing for the club";
        if (!reasons && p.young)
            return "Enthusiastic about his future at the club";
        // "Happy to remain" is left for the player who has concerns and isn't loyal; a loyal one
        // keeps the warmer text in spite of his concerns.
        return !reasons || p.loyal ? "Happy to stay at the club" : "Happy to remain at the club";
    }
    if (h >= 0) {
        if (!p.is_player)
            return "Happy with his role at the club";
        if (p.status_bit_8 && reasons)
            return "Looking to leave the club";
        // A player skips this block with status_bit_8 and no reasons, or with bit 0 or 8 set. Both
        // kinds meet at the text after the block.
        if (!p.status_bit_8 && !low(0) && !low(8)) {
            if (ambitious_rebel)
                return "Content with conditions at the club currently";
            if (low(1))
                return "Looking to commit his future to the club";
            if (low(2) || low(4)) {
                if (!p.disloyal)
                    return "Happy to remain at the club";
                // The flag loyal is not tested here, disloyal is. The two are separate fields, and
                // neither should be replaced by the negation of the other, since a player with
                // both clear would change sides.
                return g ? "Prepared to remain at the club"
                         : "Believes the club's poor position is partly due to his absence";
            }
            // Key status is held back for the last line of the block, so concerns such as training
            // or pay don't alter the text of a player with status 1 or 2 in this band.
            if (!status_1_2) {
                if (reasons)
                    return p.loyal ? "Content to stay at the club" : "Willing to remain at the club";
                return p.young ? "Optimistic about his future at the club" : "Happy to stay at the club";
            }
            return p.long_injury ? "Is happy being at the club" : "Is happy playing for the club";
        }
        return "Considering leaving the club";
    }
    // Must come before the code that follows, which has no test of its own for the milder band:
    // -50 belongs here, -49 falls through.
    if (h <= -50) {
        if (!p.is_player)
            return "Very unhappy in his role at the club";
        // The fallback is reached by a player who has no concern and is neither professional nor
        // loyal; he is the one said to look forward to leaving.
        if (p.status_bit_8)
            return reasons || p.professional || p.loyal ? "Hoping to leave the club in the near future"
                                                        : result;
        if (ambitious_rebel)
            return "Has instructed his agent to look for a more suitable club to join";
        // An ambitious, unprofessional player who gets this far is loyal, because the test above
        // returned for the others. Without concerns that pair therefore leads to "Considering his
        // options"; "Wants to leave the club" takes a stored concern, no loyalty and bit 1 clear.
        if (reasons || (p.unprofessional && p.ambitious))
            return p.loyal || low(1) ? "Considering his options" : "Wants to leave the club";
        if (p.young && p.low_pressure && p.national_reputation < 4250 && status_0_6_7)
            return "Concerned about his future at the club";
        return "Unknown";
    }
    if (!p.is_player)
        return "Unhappy with his role at the club";
    // The band from -49 to -1. Here the flag splits the code in two: without it he is merely
    // uneasy, with it the last lines choose between resigned, expecting and looking forward to
    // leaving.
    if (!p.status_bit_8) {
        if (ambitious_rebel)
            return "Has instructed his agent to look for a more suitable club to join";
        // Loyalty is implied at this point, as the rebel has already returned. It is tested ahead
        // of reasons, so this text wins over "Considering his options".
        if (p.unprofessional && p.ambitious)
            return "Thinking of moving clubs";
        if (reasons)
            return "Considering his options";
        if (p.low_pressure) {
            if (p.young && status_0_6_7)
                return "Worried about his future at the club";
            return "Feels insecure";
        }
        return p.new_arrival ? "Content to stay at the club" : "Unsettled";
    }
    // Still with status_bit_8 set. Loyalty matters when he has a concern; without one he gets the
    // fallback about leaving.
    if (reasons)
        return p.loyal ? "Resigned to leaving the club" : "Expecting to leave the club";
    return result;
}

// What one reason bit says: its key (none for an empty text), the persons it names and
// the nation it is filled from.
struct CONCERN
{
    // Null is a valid answer. The bit still takes an entry in the list, with an empty text.
    const char *key = nullptr;
    // Points into the lists of the info and owns nothing, so a concern must not outlive the info
    // it was chosen from. It is set only for keys about a list of players.
    const std::vector<PERSON *> *persons = nullptr;
    // Set together with a key that has a nation tag. When no nation can be found, a key without
    // the tag is chosen and this stays null.
    const NATION *nation = nullptr;
};

// Chooses the text of a reason bit, as a concern he has or, mild, as one he may develop.
// The conditions on other reason bits read the masks being listed.
class CONCERN_CHOOSER
{
public:
    // The masks are passed apart from the info, so the same rules can judge stored reasons or
    // predicted ones. The info is kept by reference and has to outlive the chooser; both callers
    // build it as a temporary around themselves for a single call.
    CONCERN_CHOOSER(const INFO &info, uint32_t low, uint32_t high, bool mild)
        : p(info), low_mask(low), high_mask(high), mild(mild)
    {
    }

    // Takes the combined number, 0 to 63. The key functions return the text and write the persons
    // or the nation into the concern passed to them, so the one call fills the whole result. Bit
    // 40 goes to high_key as 8.
    CONCERN choose(int32_t bit) const
    {
        CONCERN concern;
        concern.key = bit < 32 ? low_key(bit, concern) : high_key(bit - 32, concern);
        return concern;
    }

private:
    bool low(int32_t bit) const { return holds_bit(low_mask, bit); }
    bool high(int32_t bit) const { return holds_bit(high_mask, bit); }
    // The first form speaks to the viewer as his manager.
    const char *you(const char *second_person, const char *third_person) const
    {
        // Both forms must say the same thing, since the choice depends on who is reading and not
        // on the player.
        return p.viewer_is_his_manager ? second_person : third_person;
    }
    // The concern's text, or the milder text of the same case when he may develop it.
    const char *either(const char *actual, const char *predicted) const { return mild ? predicted : actual; }
    // The few-names form for up to three persons, the count form beyond; none for an
    // empty list.
    static const char *by_count(const std::vector<PERSON *> &persons, const char *few, const char *many)
    {
        // Counts the resolved persons, not the size of the list: four entries with one gap count
        // as 3 and take the few-names form. Four resolved persons take the count form.
        const int32_t count = named_count(persons);
        if (count == 0)
            return nullptr;
        return count <= names_in_list ? few : many;
    }
    const NATION *club_nation() const { return p.club ? p.club->get_nation() : nullptr; }
    // Above 3750 and above his team: a name the club should be playing.
    bool first_team_name() const
    {
        return p.national_reputation > 3750 && p.national_reputation > p.team_reputation;
    }
    bool above_club_by(int32_t floor, int32_t margin) const
    {
        // He may stand below his team by less than the margin. With floor 4250, margin 1250 and a
        // team at 6000 he needs more than 4750; with a team at 5000 the floor decides and he needs
        // more than 4250.
        return p.national_reputation > floor && p.national_reputation > p.team_reputation - margin;
    }
    // A star who thinks his name should keep him in the side.
    bool star_by_right() const { return above_club_by(6250, 750) && p.ambitious && p.unprofessional; }
    // The bit is one of the low mask, so any high bit counts as another. For bit 4, a low mask of
    // 0x14 leaves 0x04 and gives true; 0x10 alone gives false when the high mask is 0.
    bool other_bits_than(int32_t bit) const { return (low_mask & ~(1u << bit)) != 0 || high_mask != 0; }

    const char *low_key(int32_t bit, CONCERN &concern) const;
    const char *high_key(int32_t bit, CONCERN &concern) const;
    const char *out_of_the_team() const;
    const char *possibly_out_of_the_team() const;
    const char *league_position() const;

    const INFO &p;
    uint32_t low_mask;
    uint32_t high_mask;
    bool mild;
};

// The text of bit 4 for a concern he has. Two appearances or more mean he is back in the side and
// the question is whether he stays; below that he is still waiting. The tests run from special
// cases to general ones, and the last line takes whoever is left.
const char *CONCERN_CHOOSER::out_of_the_team() const
{
    if (p.disloyal && p.unprofessional && above_club_by(4250, 1250) && p.manager_under_pressure)
        return "Hopes the club's next manager will appreciate his talent more";
    if (!p.season_under_way)
        return "Wants to play first team football next season";
    if (p.appearances >= 2) {
        // Bits 3, 13, 14, 18 and 22 are about his manager, his role, the media and being
        // substituted; high bit 18 is the fear that the club must sell its best. With one of them,
        // or when listed, a couple of matches don't satisfy him.
        if (low(3) || low(13) || low(14) || low(18) || low(22) || high(18) || p.listed)
            return p.professional && p.loyal
                       ? "Wants a long run in the first team"
                       : "May look elsewhere if he doesn't get first team football soon";
        // Must follow the test above, since those bits would satisfy this one too and hide the
        // stronger texts.
        if (other_bits_than(4))
            return "Hopes to retain his place in the team";
        if (p.loyal && !p.low_pressure && p.happiness >= 0)
            return "Is glad to be back in the team";
        if (p.hot_headed && p.ambitious)
            return "Wants a long run in the first team";
        if (p.low_pressure)
            return "Is worried that he may be dropped from the team again";
        // A loyal player who isn't under the low_pressure flag gets here only with happiness below
        // 0, because the test above took him from 0 up.
        if (p.loyal)
            return you("Hopes to stay in your plans", "Hopes to stay in the managers plans");
        if (star_by_right())
            return you("Glad you have come to your senses and put him back in the team",
                       "Glad his manager has come to his senses and put him back in the team");
        return you("Isn't convinced that he will stay in your plans",
                   "Isn't convinced that he will stay in the managers plans");
    }
    if (low(0) || low(8))
        return "Fed up waiting for a chance in the first team";
    // Comes before the test for youth, so a young star argues from his reputation. With a team at
    // 7400 he needs more than 6650, as well as being ambitious and unprofessional.
    if (star_by_right())
        return "Feels his reputation should guarantee his place in the first team";
    if (p.young) {
        if (!p.professional)
            return "Worried about his future at the club";
        return p.loyal && p.happiness >= 0 ? "Is happy to wait for his chance in the team"
                                           : "Feels he is ready for first team football";
    }
    if (p.hot_headed && !p.low_pressure)
        return "Fed up waiting for a chance in the first team";
    return p.ambitious && p.professional ? "Trying to force his way into the first team"
                                         : "Wants first team football";
}

// The milder counterpart for bit 4, kept as a function of its own because its cases differ: it has
// a text for a club without a manager, none for being glad to be back, and it doesn't split young
// professionals by loyalty. A change to one chain has to be weighed against the other.
const char *CONCERN_CHOOSER::possibly_out_of_the_team() const
{
    // Comes first because several texts further down speak of a present manager or of his plans.
    if (p.no_manager)
        return "Hopes the club's next manager will put him back in the side";
    if (p.disloyal && p.unprofessional && above_club_by(4250, 1250) && p.manager_under_pressure)
        return "Feels a new manager would help his bid for first team football";
    if (!p.season_under_way)
        return "Is looking to play first team football next season";
    if (p.appearances >= 2) {
        if (low(3) || low(13) || low(14) || low(18) || low(22) || high(18) || p.listed)
            return p.professional && p.loyal ? "Is looking for a long run in the first team"
                                             : "May consider moving clubs to gain first team football";
        if (other_bits_than(4))
            return "Hopes to retain his place in the team";
        if (p.hot_headed && p.ambitious)
            return "Is looking for a long run in the first team";
        if (p.low_pressure)
            return "Is concerned that he may be dropped from the team again";
        if (p.loyal)
            return you("Hopes to stay in your plans", "Hopes to stay in the managers plans");
        if (star_by_right())
            return you("Glad you have come to your senses and put him back in the team",
                       "Glad his manager has come to his senses and put him back in the team");
        return you("Isn't convinced that he will stay in your plans",
                   "Isn't convinced that he will stay in the managers plans");
    }
    if (low(0) || low(8))
        return "Concerned at having to wait for a chance in the first team";
    if (star_by_right())
        return "Concerned that his reputation hasn't guaranteed him a place in the first team";
    if (p.young)
        return p.professional ? "Is looking for first team football"
                              : "Starting to worry about his future at the club";
    if (p.hot_headed && !p.low_pressure)
        return "Concerned at having to wait for a chance in the first team";
    return "Is looking for first team football";
}

// Serves bit 30 in both forms, since nearly all its cases exist in pairs. Reputation and loyalty
// are judged before the table, so a disloyal star's view of himself wins over the club's position.
const char *CONCERN_CHOOSER::league_position() const
{
    const bool important = is_important(p);
    // Both limits are needed: 7th now and predicted 3rd is near the top, 8th now or predicted 4th
    // is not. The test further down asks for above 8 or above 3, so 8th now and predicted 3rd
    // meets neither and goes on to the later cases.
    const bool near_the_top = p.current_position < 8 && p.predicted_position < 4;
    if (!p.low_pressure && p.disloyal && p.national_reputation > 5750 && p.team_reputation < 6250 &&
        important)
        return either("Feels he is too good for the club", "Starting to feel he is too good for the club");
    if (p.low_pressure && p.disloyal && p.national_reputation > 5750)
        return either("Worried that the club's poor league position will affect his reputation",
                      "Concerned that the club's poor league position may affect his reputation");
    const char *topping = either("Thinks the club should be topping the table",
                                 "Concerned that the club aren't topping the table");
    if (near_the_top && p.ambitious)
        return topping;
    // Having taken loyal players with more than two defeats in a row, it leaves a run of 1 or 2
    // for the case below in which he blames himself.
    if (p.losing_run > 2 && p.loyal)
        return near_the_top ? topping
                            : either("Is ashamed of the team's recent dismal league form",
                                     "Is starting to worry about the team's recent dismal league form");
    if (p.disloyal && (p.current_position > 8 || p.predicted_position > 3) && important)
        return either("Disappointed by the club's poor league position",
                      "Concerned by the club's poor league position");
    if (!p.long_injury && p.losing_run > 0 && p.loyal && !p.low_pressure && p.settled && p.appearances > 0 &&
        p.form_figure < 30 && (p.status == 1 || p.status == 2))
        return either("Admits he is partially responsible for the team's slump in form",
                      "Feels he may be partially responsible for the team's slump in form");
    // The milder list makes no difference between calm and other players, so it has to leave
    // before that split.
    if (mild)
        return "Thinks the club may be underachieving";
    if (p.calm)
        return you("Doesn't believe you can stop the club from underachieving",
                   "Thinks the club is underachieving and doesn't believe his manager can turn this around");
    return "Thinks the club is underachieving";
}

// Works in two stages. The first switch holds the bits that have a text in both forms; its cases
// all return, and only the other bits break out. Then the milder list gets no key, and the second
// switch holds the texts for actual concerns. A new bit with a milder text belongs in the first
// switch.
const char *CONCERN_CHOOSER::low_key(int32_t bit, CONCERN &concern) const
{
    switch (bit) {
    case 0:
        if (mild) {
            if (p.professional)
                return "Feels it may be time to move on";
            return p.unprofessional && p.hot_headed ? "Thinks a move to a bigger club may benefit his career"
                                                    : "May look to move to a bigger club in the future";
        }
        // A transfer already agreed turns the wish to move into relief or anticipation, so it is
        // tested before the texts that still ask for a move.
        if (p.leaving) {
            if (p.unprofessional && p.low_pressure)
                return "Relieved to be moving clubs";
            return p.unprofessional && p.hot_headed ? "Pleased to be moving clubs"
                                                    : "Looking forward to moving clubs";
        }
        if (p.professional)
            return "Feels that he needs to leave to further his career";
        return p.unprofessional && p.hot_headed ? "Wants to move to a bigger club as soon as possible"
                                                : "Wants to move to a bigger club";
    case 1:
        // The milder texts have no leaving case and put retiring first.
        if (mild && p.retiring)
            return nullptr;
        if (p.first_contract_due)
            return either("Wants to sign professional contract",
                          "Looking to sign his first professional contract");
        // Tested before retiring, so an actual concern of a player who is both leaving and
        // retiring gives a text about the move, not an empty one.
        if (!mild && p.leaving) {
            if (!p.loyal)
                return "Looking to the future";
            return p.professional ? "Sad to be leaving the club" : "Glad to be moving clubs";
        }
        if (p.retiring)
            return nullptr;
        // Takes the well-known, unprofessional player who isn't loyal before the ending contract
        // is considered, so his agent speaks even when the contract is running out.
        if (p.national_reputation > 5750 && p.unprofessional && !p.loyal)
            return either("His agent believes he can get a better contract elsewhere",
                          "May look for an improved contract elsewhere");
        if (p.contract_ending) {
            if (p.low_pressure)
                return either("Desperate to negotiate a new contract",
                              "Is worried at not having received a new contract");
            if (p.loyal && p.professional)
                return either("Would like to extend his contract", "Is looking to extend his contract");
            return "Would like to negotiate a new contract";
        }
        if (p.ambitious && !p.loyal)
            return either("Wants an improved contract", "Would like an improved contract");
        return either("Wants a new contract", "Would like a new contract");
    case 2:
        if (p.leaving && !p.low_pressure && first_team_name())
            return mild ? you("Disappointed that you're leaving him out of the team because he's leaving the "
                              "club",
                              "Disappointed that the manager is leaving him out of the team because he's "
                              "leaving "
                              "the club")
                        : you("Thinks you're leaving him out of the team because he's leaving the club",
                              "Thinks the manager is leaving him out of the team because he's leaving the "
                              "club");
        // Professionals with the same reputation pass by. They fail the next test too, as they
        // stand above their team, and end at the plain text after it.
        if (first_team_name() && !p.professional) {
            if (mild) {
                if (p.hot_headed)
                    return you(
                        "Is concerned that you don't consider him to be a first team regular",
                        "Is concerned that his manager doesn't consider him to be a first team regular");
                if (p.ambitious && p.low_pressure)
                    return you("Is worried that you don't consider him to be a first team regular",
                               "Is worried that his manager doesn't consider him to be a first team regular");
                if (p.ambitious)
                    return you("Is disappointed that you don't treat him as a first team regular",
                               "Is disappointed that his manager doesn't treat him as a first team regular");
                return "Is looking to be a first team regular";
            }
            // The actual list joins two cases that the milder one keeps apart as concerned and
            // worried; both are angry here.
            if (p.hot_headed || (p.ambitious && p.low_pressure))
                return you("Is angry that you don't consider him to be a first team regular",
                           "Is angry that his manager doesn't consider him to be a first team regular");
            if (p.ambitious)
                return you("Is shocked that you don't treat him as a first team regular",
                           "Is shocked that his manager doesn't treat him as a first team regular");
            return "Feels he should be a first team regular";
        }
        // The gap must be more than 1750: with a team at 6000, a reputation of 4249 passes and
        // 4250 doesn't. He is then so far below the team that moving looks more likely than a
        // regular place.
        if (p.national_reputation < p.team_reputation - 1750) {
            if (mild)
                return "May look to move clubs to get regular first team football";
            return p.low_pressure ? "Worried he may have to move clubs to get regular first team football"
                                  : "Feels he may have to move clubs to get regular first team football";
        }
        return "Feels he should be a first team regular";
    case 4:
        return mild ? possibly_out_of_the_team() : out_of_the_team();
    case 5:
        // Long service is tested first, because difficulties of settling in the country make no
        // sense for someone who has been there for years.
        if (p.long_serving)
            return either("Feels it is time to move on", "Feeling it maybe time to move on");
        // The keys inside carry a nation tag, so the nation is recorded for list_texts to fill in.
        // Without a club or its nation the texts about moving abroad below are used, which have no
        // tag.
        if (const NATION *nation = club_nation()) {
            concern.nation = nation;
            if (p.hot_headed && !p.professional)
                return either("Feels he may have made a mistake in moving to <%nation#1-short>",
                              "Is starting to question moving to <%nation#1-short>");
            return either("Finding it hard to adjust to the <%nation#1-nationality> lifestyle",
                          "Having some difficulties adjusting to the <%nation#1-nationality> lifestyle");
        }
        return either("Feels he may have made a mistake in moving abroad",
                      "Is starting to question moving abroad");
    case 8:
        if (mild)
            return p.leaving ? nullptr : "May want a new challenge in the future";
        return p.leaving ? "Is looking forward to a new challenge" : "Wants a new challenge";
    case 17:
        // Both are required, since the key names his country. An old player whose nationality is
        // missing gets the homesick text instead of a tag without a value.
        if (p.old && p.nationality) {
            concern.nation = p.nationality;
            return either("Wants to end career in <%nation#1-short>",
                          "Is considering whether to end career in <%nation#1-short>");
        }
        return either("Is homesick ", "Is starting to feel homesick");
    case 23:
        if (p.ambitious && !p.young && (p.status == 1 || p.status == 2) && p.national_reputation > 4250)
            return either("Doesn't think a club in this financial state can fulfil his ambitions",
                          "Concerned about whether a club in this financial state can fulfil his ambitions");
        if (p.low_pressure)
            return p.happiness >= -74
                       ? either("Unsettled by the financial upheaval", "Concerned at the financial upheaval")
                       : either("Worried by the club's financial plight",
                                "Starting to get worried by the club's financial plight");
        // The mask covers high bits 11 to 14, which are the refusals to let him move to a bigger
        // or another club, plain and immediate. Together with low bits 0, 8 and 27 they show a
        // wish to go, which turns worry about money into a wish for a richer club. Reordering the
        // refusals table would break this mask.
        if (low(0) || low(8) || low(27) || (high_mask & 0x00007800u) != 0)
            return either("Wants to join a club that has a more secure financial position",
                          "May look to join a club that has a more secure financial position");
        return "Concerned about the financial stability of the club";
    // The braces are needed: C++ doesn't allow a jump to a later case label past initialised
    // variables that are still in scope.
    case 24: {
        const char *unrealistic = either("Thinks the club's valuation of him is unrealistic",
                                         "Thinks the club's valuation of him may be unrealistic");
        const char *pressured = either("Feels pressured by the club's high valuation of him",
                                       "Starting to feel pressured by the club's high valuation of him");
        // Bits 0, 7, 8 and 16 all show that he wants to move or has been kept from it. The
        // valuation then stands in his way, and his temper sets the tone. Without them it is a
        // matter of pressure, and a young player who doesn't feel any gets an empty text.
        if (low(0) || low(7) || low(8) || low(16)) {
            if (p.hot_headed && !p.professional)
                return either("Is outraged by the club's unrealistic valuation of him",
                              "Is concerned by the club's unrealistic valuation of him");
            if (p.professional)
                return either("Is disappointed by the club's unrealistic valuation of him",
                              "Feels the club may have placed an unrealistic value of him");
            if (p.low_pressure)
                return either("Is upset by the club's unrealistic valuation of him",
                              "Is worried by the club's unrealistic valuation of him");
            return unrealistic;
        }
        if (p.young)
            return p.low_pressure ? pressured : nullptr;
        return p.low_pressure ? pressured : unrealistic;
    }
    case 30:
        return league_position();
    default:
        break;
    }
    // The rest have no milder text.
    if (mild)
        return nullptr;
    switch (bit) {
    case 3:
        return "Unhappy with his manager";
    case 6:
        if (p.low_pressure && p.unprofessional && p.hot_headed && p.national_reputation > 7250)
            return "Is being treated for depression";
        return "Has personal problems";
    case 7:
        if (p.professional)
            return "Is frustrated at not being allowed to move clubs";
        return p.hot_headed ? "Is angry about not being allowed to move clubs"
                            : "Is unhappy at not being allowed to move clubs";
    case 9:
        // A new arrival blames the club if the manager is new as well, and himself if the manager
        // was already settled there. The false pretences text is the one status_key gives a listed
        // new arrival who lacks this bit.
        if (p.new_arrival)
            return p.manager_settled ? "Feels may have made the wrong decision in joining the club"
                                     : "Feels he was brought to the club under false pretences";
        if (!p.settled)
            return "Feels he made the wrong decision in joining the club";
        if (p.low_pressure && !p.professional)
            return you("Feels he has been victimised by you", "Feels he has been victimised by his manager");
        if (p.disloyal && !p.professional && p.hot_headed && !p.young && p.national_reputation > 4500)
            return "Feels he should be treated with more respect";
        return "Feels he has been treated unfairly";
    case 10:
        if (p.hot_headed && !p.low_pressure)
            return you("Angry at the your treatment of team-mate",
                       "Angry at the managers treatment of team-mate");
        if (!p.hot_headed && !p.low_pressure && p.unprofessional)
            return you("Believes your treatment of players is affecting the team morale",
                       "Believes the manager's treatment of players is affecting the team morale");
        if (p.professional)
            return you("Believes you should be more patient with your staff",
                       "Believes the manager should be more patient with his staff");
        return "Unhappy at treatment of team-mate";
    case 11:
        // Recorded before the key is chosen. If nobody in the list resolves, by_count gives no key
        // and list_texts leaves the persons unused.
        concern.persons = &p.disliked_team_mates;
        return by_count(p.disliked_team_mates, "Dislikes <%string#1 - list of players>",
                        "Dislikes <%number#1> of your players including <%string#1 - list of players>");
    case 12:
        return "Dislikes the club's assistant manager";
    case 13:
        if (p.no_manager)
            return "Hopes the club's next manager will appreciate him more than the last one";
        // The hard judgements take a manager under pressure and a hot-headed player. When both
        // weaknesses hold, tactics win by being asked first; when neither does, the plain dislike
        // follows.
        if (p.manager_under_pressure && p.hot_headed) {
            if (p.manager_weak_at_tactics)
                return you("Thinks you are tactically incompetent",
                           "Thinks the club's manager is tactically incompetent");
            if (p.manager_weak_at_selection)
                return you("Thinks your team selection is poor",
                           "Thinks the club's manager's team selection is poor");
        }
        return you("Dislikes you", "Dislikes the club's manager");
    case 14:
        if (p.hot_headed && !p.unambitious && p.team_reputation < p.national_reputation && !p.young && !p.old)
            return "Expects a more important role in the team";
        return "Feels he deserves a more important role in the team";
    case 15:
        return p.young && !p.professional ? "Feels his training regime is harming his development"
                                          : "Unhappy with training";
    case 16:
        return p.hot_headed && !p.professional ? "Wants to leave the club immediately"
                                               : "Wants to be transfer listed";
    case 18:
        return p.team_reputation > 5000 ? "Feels the media have been overly critical of him"
                                        : "Feels the local media have been overly critical of him";
    case 19:
        return you("Feels he has no support from you", "Feels he has no support from his manager");
    case 20:
        return "Jaded";
    case 21:
        return p.low_pressure ? "Feels hurt by his team-mate's remarks"
                              : "Is unhappy about his team-mate's remarks";
    case 22:
        // Status 1, 2, 7 and 8 are excluded, so status 3 can still ask to be more than a fringe
        // player if he is ambitious and not young.
        if (p.ambitious && !p.young && p.status != 1 && p.status != 2 && p.status != 7 && p.status != 8)
            return "Wants to be more than just a fringe player";
        return "Unhappy at being substituted";
    case 25:
        if (const NATION *nation = club_nation()) {
            concern.nation = nation;
            return "Feels that referees in <%nation#1-short> are victimising him";
        }
        return "Feels that referees are victimising him";
    case 26:
        if (p.underpaid)
            return "Feels he deserves to be paid more";
        if (!p.loyal && p.unprofessional && p.national_reputation > 6750)
            return "Feels that his pay must be on a par with the highest at the club if he is to stay";
        return p.ambitious && p.disloyal ? "Demands that his pay matches the top players at the club"
                                         : "Feels his pay should match the top players at the club";
    case 27:
        // The other texts blame a manager in office, so the club without one is answered first.
        if (p.no_manager)
            return "Hopes the club's next manager will allow him to leave the club";
        if (p.listed || p.status_bit_8)
            return you("Feels he cannot trust you after you obstructed him from leaving the club",
                       "Feels he cannot trust the manager as he is obstructing his leaving the club");
        return you("Feels you are obstructing any chance of his leaving the club",
                   "Feels the manager is obstructing any chance of his leaving the club");
    case 28:
        return "Worried by the lack of managerial discipline";
    case 29:
        if (p.low_pressure)
            return "Worried by the lack of harmony at the club";
        return p.professional && p.loyal ? "Disappointed by the lack of harmony at the club"
                                         : "Dismayed by the lack of harmony at the club";
    case 31:
        return "Irritated by player";
    default:
        return nullptr;
    }
}

// Expects the bit with 32 already taken off, 0 to 31. Bits 8 and 19 have a text in both forms and
// come before the mild exit; a bit handled below it gives no key in the milder list.
const char *CONCERN_CHOOSER::high_key(int32_t bit, CONCERN &concern) const
{
    if (bit == 8)
        return either("Is finding it difficult to settle in the area",
                      "Hasn't settled as well as he would like in the area");
    if (bit == 19)
        return mild ? you("Is concerned at your withdrawal of him from his international squad",
                          "Is concerned with his manager's withdrawal of him from his international squad")
                    : you("Is unhappy at your withdrawal of him from his international squad",
                          "Is unhappy with his manager's withdrawal of him from his international squad");
    if (mild)
        return nullptr;
    // Refusals in pairs: the plain wish, then the same wanted immediately.
    static const char *const refusals[] = {
        "Unhappy at the club's refusal to offer him an improved contract",
        "Unhappy at the club's refusal to offer him an improved contract immediately",
        "Unhappy at the club's refusal to let him move to a bigger club",
        "Unhappy at the club's refusal to let him move to a bigger club immediately",
        "Unhappy at the club's refusal to let him move to another club",
        "Unhappy at the club's refusal to let him move to another club immediately",
        "Unhappy at the club's refusal to offer him first team football",
        "Unhappy at the club's refusal to offer him first team football immediately",
    };
    // The range and the table belong together: bit 9 reads entry 0 and bit 16 entry 7, the last of
    // eight. These bits have no case in the switch below, so widening one without the other would
    // read past the table or lose a text.
    if (bit >= 9 && bit <= 16)
        return refusals[bit - 9];
    // How many places the club is doing better than it is expected to finish.
    const int32_t ahead = int32_t(p.predicted_position) - int32_t(p.current_position);
    switch (bit) {
    case 0:
        concern.persons = &p.rivals_signed;
        // An empty list gets a text without names here, so the by_count calls that follow always
        // find somebody to name.
        if (named_count(p.rivals_signed) == 0)
            return "Feels the manager may be considering replacing him";
        if (p.low_pressure)
            return by_count(
                p.rivals_signed, "Is upset at the signing of <%string#1 - list of players>",
                "Is upset at the signing of <%number#1> rival players including <%string#1 - list of "
                "players>");
        return by_count(
            p.rivals_signed, "Is disappointed at the signing of <%string#1 - list of players>",
            "Is disappointed at the signing of <%number#1> rival players including <%string#1 - list "
            "of players>");
    case 1:
        return "Worried by rumours that the club is signing a replacement for him";
    case 2:
        return "Feels there is too much competition for a first team place";
    case 3:
        return you("Feels you don't listen to your players",
                   "Feels the manager doesn't listen to his players");
    case 4:
        // Being predicted 10th and standing 8th gives 2, which is no surprise worth sustaining;
        // standing 7th gives 3 and goes on to the texts about league form, which is mentioned
        // while the season runs.
        if (ahead < 3)
            return p.team_reputation > 5750 ? "Believes the club needs more squad depth"
                                            : "Is worried by the lack of competition for places in the team";
        return p.season_under_way ? "Feels the club needs more squad depth to sustain its league form"
                                  : "Feels the club needs more squad depth";
    case 5:
        concern.persons = &p.stars_sold;
        // Predicted 3rd and standing 5th gives -2, which counts as doing badly. The player who
        // isn't loyal gets a text without names; the loyal one gets the names, or no key if the
        // list is empty.
        if (ahead <= -2) {
            if (!p.loyal)
                return "Believes the club will never turn things around while they sell their best players";
            return by_count(
                p.stars_sold,
                "Hopes the sale of <%string#1 - list of players> will not set a trend for the future",
                "Hopes the sale of <%number#1> star players including <%string#1 - list of players> "
                "will not set a trend for the future");
        }
        if (p.ambitious && p.disloyal)
            return by_count(
                p.stars_sold,
                "Thinks the club's lack of ambition is shown by the sale of <%string#1 - list of players>",
                "Thinks the club's lack of ambition is shown by the sale of <%number#1> star players "
                "including <%string#1 - list of players>");
        // Asked after the two cases above, which have their own wording and give no key for an
        // empty list. Past this line somebody is there to be named.
        if (named_count(p.stars_sold) == 0)
            return "Unhappy at the sale of the club's star player";
        return by_count(
            p.stars_sold, "Unhappy at the sale of <%string#1 - list of players>",
            "Unhappy at the sale of <%number#1> star players including <%string#1 - list of players>");
    case 6:
        concern.persons = &p.youngsters_sold;
        if (p.low_pressure)
            return by_count(
                p.youngsters_sold, "Is upset at the sale of <%string#1 - list of players>",
                "Is upset at the sale of <%number#1> promising youngsters including <%string#1 - list "
                "of players>");
        return by_count(
            p.youngsters_sold, "Is disappointed at the sale of <%string#1 - list of players>",
            "Is disappointed at the sale of <%number#1> promising youngsters including <%string#1 - "
            "list of players>");
    case 7:
        return "Has been unsettled by the recent transfer speculation";
    case 17:
        // The manager's time at the club splits this bit: the texts after this line are about a
        // new manager. A lower position is better, so predicted 6th and standing 9th means the
        // club needs turning around.
        if (p.manager_settled)
            return "Has lost confidence in his manager's ability";
        if (p.predicted_position < p.current_position && is_important(p) && p.disloyal)
            return "Not convinced the club's new manager can turn the club around";
        return p.manager_below_club ? "Worried by his manager's lack of experience at this level"
                                    : "Waiting to see how the club's new manager changes things";
    case 18:
        return p.listed ? "Believes the club is being forced to sell its best players"
                        : "Worried that the club may be forced to sell its best players";
    default:
        return nullptr;
    }
}

// The names of up to three persons of the list, the count of all.
void fill_names(RAW_STRING &text, const std::vector<PERSON *> &persons)
{
    // Holds only those who are named, while the count goes on past them. Five entries with one gap
    // give three names and the count 4, which fits the count form chosen by by_count.
    PERSON::PERSON_LIST named;
    int32_t count = 0;
    for (PERSON *person : persons) {
        if (!person)
            continue;
        if (count < names_in_list)
            named.add(person);
        ++count;
    }
    RAW_STRING names;
    person_list_phrase(named, names);
    // The names and the count both use number 1, because string and number tags are numbered
    // separately in the keys. The few-names keys have no number tag, and the count is passed all
    // the same.
    text.insert_string(1, names);
    text.insert_number(1, count);
}

// Appends to the array without clearing it and returns how many entries it added, one for each set
// bit: low 0x12 and high 0x1 give 3. The masks must be those the chooser was built with, or its
// tests on other bits would judge a different list.
int32_t list_texts(const CONCERN_CHOOSER &chooser, uint32_t low, uint32_t high,
                   ARRAY<RAW_STRING, int32_t> &texts)
{
    int32_t added = 0;
    for (int32_t bit = 0; bit < reason_bits; ++bit) {
        // The remainder brings the combined number back into the range holds_bit can shift by: 40
        // reads bit 8 of the high mask.
        if (!holds_bit(bit < 32 ? low : high, bit % 32))
            continue;
        const CONCERN concern = chooser.choose(bit);
        RAW_STRING text;
        // A bit without a key still adds its empty text below, so entries stay in step with the
        // set bits and the returned count includes them.
        if (concern.key) {
            // Comes before the insertions, because the tags they fill are part of this text.
            text.translate(concern.key, 0);
            if (concern.persons)
                fill_names(text, *concern.persons);
            if (concern.nation)
                text.insert_client(1, concern.nation);
        }
        texts.add(text);
        ++added;
    }
    return added;
}

} // namespace

// Shows a single text, and the stored masks are all it knows of his concerns; predicted ones play
// no part in it.
void PLAYER_HAPPINESS_INFO::write_status_text(RAW_STRING &text) const
{
    // Every later outcome replaces it; kept so the order of the choice reads as it runs.
    if (retiring)
        text.translate("Retiring at the end of the season", 0);
    text.translate(status_key(*this), 0);
}

// The stored masks go in twice, to the chooser for its conditions and to the loop for the bits to
// list, and both must be the same pair.
int32_t PLAYER_HAPPINESS_INFO::list_concerns(ARRAY<RAW_STRING, int32_t> &texts) const
{
    return list_texts(CONCERN_CHOOSER(*this, reasons_low, reasons_high, false), reasons_low, reasons_high,
                      texts);
}

// The caller supplies the predicted bits, and the stored reasons are not mixed in: a test such as
// low(0) sees the prediction alone, while flags and figures still come from the info. Bits without
// a milder text add an empty entry and are counted.
int32_t PLAYER_HAPPINESS_INFO::list_possible_concerns(uint32_t low, uint32_t high,
                                                      ARRAY<RAW_STRING, int32_t> &texts) const
{
    return list_texts(CONCERN_CHOOSER(*this, low, high, true), low, high, texts);
}
