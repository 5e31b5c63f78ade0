/*
 * Turns gathered facts into a story code by walking ordered chains of rules: the first rule that
 * matches returns its code, so the order of the rules is their priority. The choice for the
 * interested club sends a manager's job to its own small table, then runs the opening rules, then
 * those on form, nations and money. The choice for the player splits on how well he fits the
 * interested club. No state is kept between calls except in the random generator, so moving a rule
 * that draws also changes the draws that follow.
 */
#include "managers/shortlists/speculation_codes.h"

#include "foundation/random.h"

namespace {

// An unknown nation does not count as different: with either pointer null the answer is false.
// Nations are compared by address.
bool known_and_different(const NATION *a, const NATION *b)
{
    return a && b && a != b;
}

// The manager's story: how his board feels with a club, the chairman's approach without.
uint8_t manager_code(const SPECULATION_FACTS &f)
{
    if (!f.has_team)
        return f.interested_chairman ? 7 : 8;
    // Confidence is tested first, so it wins should both flags be set; 6 is left for a board that
    // is neither.
    if (f.board_confident)
        return 4;
    return f.board_unhappy ? 5 : 6;
}

// The rules before the form rules; form_rules is set when a big fee late in the window
// leaves the story to his form.
uint8_t opening_code(const SPECULATION_FACTS &f, bool &form_rules)
{
    const bool m = f.interested_manager;
    const NATION *nr = f.interested_nation;
    const NATION *np = f.person_nation;
    const NATION *nt = f.team_nation;
    // A null interested nation makes this false, even when the other two are null as well.
    const bool same_nation = nr && nr == np && nr == nt;
    if (f.contract_ending && !f.interested_human && !f.extra) {
        const bool sought = f.caps > 10 && f.age > 24 && m && f.best_team &&
                            f.best_reputation > f.own_reputation + 750 && f.national > 4750 &&
                            f.sale_weight > 1;
        // For 35 the interested nation must differ from both his own and his team's, while those
        // two may be equal. A sought man with another mix of nations, or an unknown one, falls
        // through to the rules below.
        if (sought && known_and_different(nr, np) && nt && nt != nr)
            return 35;
        if (sought && same_nation)
            return 13;
    }
    if (!f.interested_league_record && f.interested_continental && m && f.national > 4750 &&
        f.fee > 1000000 && same_nation)
        return 38;
    if (m && f.veteran && f.national > 4750 && f.fee > 1000000 && nr && nr == nt)
        return 40;
    if (f.favours_club && f.happiness > 20 && f.fee > 2000000)
        return 11;
    if (m && f.interested_preseason_higher && f.own_higher_division && f.fee > 1000000)
        return 42;
    // With a manager this ends in 41; without one the 0 sends the caller on to its own rules.
    if (f.fee >= 10000000 && f.interested_before_season && f.best_team) {
        if (m)
            return 41;
        form_rules = true;
        return 0;
    }
    if (m && f.interested_short && f.interested_reputation < 7000 && f.fee > 2000000)
        return 32;
    if (m && f.rivals && !f.own_deep_in_debt)
        return 34;
    if (m && known_and_different(nr, nt) && f.age > 30 && f.interested_reputation < f.national &&
        f.interested_lower_active_division && f.listed)
        return 36;
    // With an interested reputation of 6000 the bar is 4200: a national reputation of 4500 passes,
    // 4000 does not.
    if (m && f.interested_board_unhappy && 0.7 * f.interested_reputation < f.national &&
        !f.interested_before_season && f.interested_manager_days > 200)
        return 33;
    return 0;
}

} // namespace

uint8_t choose_speculation_code(const SPECULATION_FACTS &f, RANDOM &random)
{
    if (f.manager_job)
        return manager_code(f);
    if (!f.as_player)
        return 0;
    bool form_rules = false;
    if (const uint8_t code = opening_code(f, form_rules))
        return code;
    const bool m = f.interested_manager;
    // This block settles the outcome: a lost draw returns 0 and does not fall through to the rules
    // below.
    if (f.own_manager && f.form > 7.5) {
        if (f.best_team)
            return 31;
        return random.get_number(2) == 0 ? 15 : 0;
    }
    if (f.age < 23 && f.interested_reputation < 55 * f.potential && f.fee > 1000000 && f.national > 5250)
        return 27;
    const NATION *nr = f.interested_nation;
    // This block returns on every path, so a move abroad at this fee does not reach the rules on
    // happiness, loans or funds further down.
    if (known_and_different(nr, f.person_nation) && known_and_different(nr, f.team_nation) &&
        f.national > 4750 && f.fee > 1000000) {
        if (m && f.veteran)
            return 39;
        if (!f.interested_league_record && f.interested_continental && m)
            return 37;
        if (f.interested_chairman && f.fee > 8000000 && !f.interested_human && !f.extra)
            return 16;
        // Up to two draws are made: the first opens the stories that name other teams, and if it
        // is lost, or no other team exists, a second one picks between 10 and no story.
        if (random.get_number(2) == 0) {
            // A second interested team is looked for only once a first is found, so testing the
            // first before it would hide 29.
            if (f.next_team)
                return 29;
            if (f.best_team)
                return 28;
        }
        return random.get_number(2) == 0 ? 10 : 0;
    }
    if (f.happiness < 5 && m)
        return 69;
    if (f.fee > 1000000 && f.loan_contract && f.happiness > 5 && f.own_reputation < 7000 && m)
        return 43;
    if (f.lost_target && m && f.slot_status == 2)
        return 70;
    if (m && f.interested_funds > 5000000 && 0.7 * f.interested_funds < f.fee && f.fee > 1000000)
        return 71;
    // The draw stands last so that the generator is used only once the facts all hold.
    if (f.own_short && f.happiness > 20 && !f.loan_contract && !f.trial_contract && f.fee > 2000000 &&
        !f.interested_human && !f.extra && random.get_number(2) == 0)
        return 11;
    return 0;
}

uint8_t choose_player_reaction_code(const REACTION_FACTS &f, RANDOM &random)
{
    const auto draw = [&random](int32_t n) { return random.get_number(n); };
    // Both outer branches return on every path, so the rules after them see only a fit from -1999
    // up to, but not including, 5001.
    if (f.fit >= 5001) {
        // He likes the move: his reasons to join say how.
        const uint32_t bits = f.join_reasons;
        const bool bigger = bits & (0xC1 | 0x100);
        const bool playing = bits & (0x20 | 0x200);
        // The draw moves the bar for this one test: a draw of 4 lets a professionalism below 13
        // pass.
        if (bigger && f.professionalism < 9 + draw(6))
            return 9;
        if (bigger && f.loyalty > 15 - draw(5))
            return 19;
        if (bits == 0 && f.happiness > 40 && f.fit < 7500 && f.interested_reputation < f.national &&
            f.professionalism < 10 + draw(6))
            return 44;
        if (bigger && f.ambition > 15 - draw(6))
            return 45;
        if (playing && f.ambition > 15 - draw(5))
            return 46;
        if (bits & 0x2000)
            return 47;
        if (playing && f.loyalty < 10 + draw(6))
            return 48;
        return f.favours_club ? 49 : 0;
    }
    if (f.fit < -1999) {
        // He does not fit there: his reasons to stay say how he turns it down.
        const uint32_t bits = f.stay_reasons;
        if (f.loyalty > 16 && f.happiness > 40)
            return 26;
        if ((bits & 0x8000) && f.loyalty > 12 + draw(6))
            return 50;
        if ((bits & 0x10000) && f.ambition > 12 + draw(6))
            return 51;
        if (f.happiness > 40 && bits == 0 && f.fit > -1000 && f.interested_reputation > f.national + 750 &&
            f.professionalism < 8 + draw(6))
            return 52;
        // A bit of 0x700 is enough alone; bit 1 also needs a temperament under the drawn bar.
        if ((bits & 0x700) || ((bits & 1) && f.temperament < 6 + draw(6)))
            return 53;
        if (f.favours_club)
            return 54;
        // Bit 0x2000 counts only under a happiness of 35; by itself it gives 56 with a temperament
        // above 15, otherwise 55.
        const bool hard = (bits & 0x2000) && f.happiness < 35;
        if ((bits & (2 | 0x1800)) || (hard && f.temperament > 15))
            return 56;
        return (bits & (2 | 0x1800)) || hard ? 55 : 0;
    }
    if (f.form > 7.4 && f.happiness > 20 && draw(2) == 0)
        return f.best_team ? 30 : 12;
    if (f.happiness > 20 && f.temperament < 10 && f.loyalty > 14 && draw(2) == 0)
        return 18;
    if (f.happiness < 0 || f.listed)
        return 21;
    if (f.sale_weight > 1 && f.happiness > 20 && draw(2) == 0)
        return 57;
    if (f.own_short && f.happiness > 20 && draw(2) == 0)
        return 58;
    if (f.age > 24 && f.same_nation && f.best_team && f.best_reputation > f.own_reputation &&
        f.national > 4750 && f.sale_weight > 1)
        return 59;
    // Flags 0x10 (not for sale) and 4 (not listed).
    if ((f.transfer_status & 0x10) ||
        ((f.transfer_status & 0x4) && f.interested_reputation < f.own_reputation))
        return 60;
    if (f.own_short && f.listed)
        return 61;
    if (f.professionalism > 13 + draw(3) && f.loyalty > 13 + draw(3) && f.happiness > 20)
        return 62;
    return f.happiness >= 41 ? 63 : 0;
}
