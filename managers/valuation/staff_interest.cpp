/*
 * Scores how willing a staff member is to take a job at a club or nation, as one running figure
 * plus two bit sets of reasons. judge_staff_interest first turns away the cases with a fixed code,
 * then fills one INTEREST record that the add_ steps change in turn. The order matters: several
 * steps compare their term with the score reached so far, and the playing post can raise the
 * reputation that later steps read. The reasons gather in the record and reach the caller only
 * when a figure is returned, so a refusal leaves both sets at zero. PERSON::get_interest_in_club
 * is the entry for a person who may not be staff at all.
 */
#include "managers/valuation/staff_interest.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/number_clamp.h"

namespace {

namespace codes = staff_interest_codes;

// A relationship at its full strength.
constexpr int32_t full_strength = 100;

QV_SHORT_DATE game_today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Keeps the low 16 bits, so a value outside -32768 to 32767 wraps round and is not clamped: 40000
// becomes -25536.
int64_t as_short(int64_t value)
{
    return int16_t(value);
}

int64_t part(double share, int64_t d)
{
    return clamp_to_int64(share * double(d));
}

// A container that is not a nation is cast to CLUB without a check, so it has to be one of the
// two. Null gives null, which lets callers pass an absent present club.
NATION *nation_of(const TEAM_CONTAINER *container)
{
    if (!container)
        return nullptr;
    if (container->is_nation())
        return const_cast<NATION *>(static_cast<const NATION *>(container));
    return static_cast<const CLUB *>(container)->get_nation();
}

const CLUB *as_club(const TEAM_CONTAINER *container)
{
    return container && !container->is_nation() ? static_cast<const CLUB *>(container) : nullptr;
}

// A nation or an absent club counts as status 0, which matches neither the -2 nor the above-0 test
// in add_nations.
int32_t club_status(const CLUB *club)
{
    return club ? int8_t(club->get_status()) : 0;
}

int32_t national_reputation(const PERSON *person)
{
    const NON_PLAYER *staff = PERSON::as_non_player(const_cast<PERSON *>(person));
    return staff ? staff->get_current_reputation() : 0;
}

// The figures every step reads.
struct INTEREST
{
    const NON_PLAYER *staff = nullptr;
    const TEAM_CONTAINER *c = nullptr;
    const TEAM_CONTAINER *cc = nullptr;
    const TEAM *nt = nullptr;
    const TEAM *ct = nullptr;
    uint8_t job = 0;
    uint8_t present_job = 0;
    uint8_t fact1 = staff_interest_facts::not_established;
    uint8_t fact2 = staff_interest_facts::not_established;
    int64_t rn = 0;
    // The scale of the terms, the club's reputation plus 5000. Most penalties and bonuses are
    // shares of it, so they grow with the club.
    int64_t d = 0;
    // His own reputation, which add_playing_post may raise. It is taken off the score at the very
    // end.
    int64_t w = 0;
    int32_t pa1 = 0;
    int32_t pa2 = 0;
    // e bends the two facts and f bends gains in league and cup level. Both come from
    // staff_attribute_factor and stay at 1 for middling attributes.
    double e = 1;
    double f = 1;
    int64_t s = 0;
    uint32_t pros = 0;
    uint32_t cons = 0;

    int32_t nt_reputation() const { return nt ? nt->get_reputation() : 0; }
    int32_t ct_reputation() const { return ct ? ct->get_reputation() : 0; }
    // A term too large beside a score that counts: 30% of the score while the score beats
    // 60% of the club's reputation.
    bool outweighs(int64_t term, int64_t score) const
    {
        // With rn at 6000 the score must be above 3600 to count. At a score of 5000, a term above
        // 1500 then outweighs.
        return 0.3 * double(score) < double(term) && 0.6 * double(rn) < double(score);
    }
    // The weight of the two facts: 40% of the scale, bent by his loyalty.
    int64_t fact_gain() const { return clamp_to_int64(double(part(0.4, d)) * e); }
    // Dividing where the gain multiplies makes a high e help twice: at d 10000 and e 1.6 the gain
    // is 6400 and the loss 2500, while at e 1 both are 4000.
    int64_t fact_loss() const { return clamp_to_int64(double(part(0.4, d)) / e); }
};

// 3. The nations' standing, and the clubs' within one standing.
void add_nations(INTEREST &x)
{
    const NATION *nn = nation_of(x.c);
    const NATION *cn = x.ct ? x.ct->get_nation() : nullptr;
    if (!cn)
        cn = x.staff->get_nationality();
    const int32_t wn = nn ? nn->domestic_status : 0;
    const int32_t wc = cn ? cn->domestic_status : 0;
    if (wc == wn) {
        const NATION *ccn = nation_of(x.cc);
        // The change of continent costs 80% of the scale only when he has a club to leave and the
        // shared status is above 1.
        if (wc > 1 && x.cc && nn && ccn && nn->get_continent() != ccn->get_continent())
            x.s -= as_short(part(0.8, x.d));
        if (!x.cc)
            return;
        const CLUB *club = as_club(x.c);
        const CLUB *present = as_club(x.cc);
        const int32_t own = club_status(club);
        const int32_t other = club_status(present);
        // Each step of club status is worth 1000, so going from status 1 to status 3 adds 2000.
        x.s += 1000 * int8_t(own - other);
        const double rc = x.cc->get_reputation();
        // The clubs must be of similar size for the status reason to be given: with a present club
        // at 5000 the new one has to lie between 3500 and 6500, both ends excluded.
        const bool band = 0.7 * rc < double(x.rn) && double(x.rn) < 1.3 * rc;
        if (own == -2 && other > 0 && band)
            x.cons |= 0x4;
        else if (other == -2 && own > 0 && band)
            x.pros |= 0x2;
        return;
    }
    switch (wc - wn) {
    case 1:
        x.s += part(0.75, x.d);
        break;
    case 2:
        x.s += x.d;
        x.pros |= 0x1;
        break;
    case -1:
        x.s -= part(1.2, x.d);
        break;
    case -2:
        x.s -= part(1.5, x.d);
        x.cons |= 0x2;
        break;
    default:
        break;
    }
}

// 4. The club's language, when it is not his own.
void add_language(INTEREST &x)
{
    const CLUB *club = as_club(x.c);
    const NATION *club_nation = nation_of(x.c);
    const NATION *own = x.staff->get_nationality();
    if (!club || !club_nation || !own || !own->get_first_language() || x.s <= 0)
        return;
    if (own->get_first_language() == club_nation->get_first_language())
        return;
    const int32_t before = clamp_to_int32(double(x.s));
    int32_t after = before;
    x.staff->apply_language_discount(club, after, 0x100);
    x.s = after;
    // The reason is given when the discount took more than 30% of a score that stood above 60% of
    // the club's reputation, for example 5000 down to 3000 at a club of 6000.
    if (before - after > 0.3 * before && 0.6 * double(x.rn) < before)
        x.cons |= 0x4000;
}

// 5. What the club thinks of him, and he of both clubs.
void add_relationships(INTEREST &x)
{
    const NON_PLAYER &p = *x.staff;
    // Dislike weighs more than liking: at level 100 and a scale of 10000, liking is worth 4000 and
    // dislike about 7140.
    const auto liked = [&](int32_t level) { return clamp_to_int64(0.004 * level * double(x.d)); };
    const auto disliked = [&](int32_t level) { return clamp_to_int64(level / 140.0 * double(x.d)); };
    x.s += liked(x.c->get_favoured_person_level(&p));
    x.s -= disliked(x.c->get_disliked_person_level(&p));
    const int32_t likes_c = p.get_relation_level_kind3(x.c);
    x.s += liked(likes_c);
    if (likes_c >= full_strength)
        x.pros |= 0x4;
    const int32_t dislikes_c = p.get_relation_level_kind4(x.c);
    x.s -= disliked(dislikes_c);
    if (dislikes_c >= full_strength)
        x.cons |= 0x200;
    if (!x.cc)
        return;
    const int32_t likes_cc = p.get_relation_level_kind3(x.cc);
    // For the present club the signs turn. Liking it holds him back at the heavier rate, while
    // disliking it pushes him away at the lighter one.
    x.s -= disliked(likes_cc);
    if (likes_cc >= full_strength)
        x.cons |= 0x400;
    const int32_t dislikes_cc = p.get_relation_level_kind4(x.cc);
    x.s += liked(dislikes_cc);
    if (dislikes_cc >= full_strength)
        x.pros |= 0x8;
}

// 6. A player-manager is held by his playing contract, and known by his playing name.
void add_playing_post(INTEREST &x, const QV_SHORT_DATE &today)
{
    const PLAYER *player = PERSON::as_player(const_cast<NON_PLAYER *>(x.staff));
    if (!player || !PERSON::as_actual_player(const_cast<NON_PLAYER *>(x.staff)))
        return;
    if (const CONTRACT *contract = x.ct ? player->get_contract_with(x.ct) : nullptr) {
        const int32_t dd = contract->days_until_end(&today);
        if (dd > 180)
            x.cons |= 0x100;
        // Each day left on the playing contract costs 50 points, so 200 days take 10000 and also
        // set the reason above.
        x.s -= 50 * int64_t(dd);
        // No player carries a sale weight: its term is 0.
    }
    // Moves his reputation halfway up to the playing one: 4000 against 6000 becomes 5000. A lower
    // playing reputation changes nothing.
    if (player->get_current_reputation() > x.w)
        x.w += (player->get_current_reputation() - x.w) / 2;
}

// 7.1-7.5. A move from his present team.
int32_t add_move(INTEREST &x)
{
    // 7.1 The two first teams are rivals.
    const TEAM *liked_side = nullptr;
    bool rivals = false;
    // The present team's view of the new one is asked first, and the reverse only if that finds no
    // rivalry. The answer decides which club his liking is looked up for.
    if (x.ct->get_rivalry_level(x.nt) != 0) {
        rivals = true;
        liked_side = x.nt;
    } else if (x.nt->get_rivalry_level(x.ct) != 0) {
        rivals = true;
        liked_side = x.ct;
    }
    if (rivals) {
        const TEAM_CONTAINER *liked_club = liked_side == x.nt ? x.c : x.cc;
        int64_t penalty = part(0.7, x.d);
        // The penalty drops to a quarter when his attributes allow it and he has no liking for the
        // club picked above: at a scale of 10000, 7000 becomes 1750.
        if ((x.pa2 < 6 || x.pa1 > 14) && (!liked_club || x.staff->get_relation_level_kind3(liked_club) == 0))
            penalty /= 4;
        // Tested before the penalty is taken, so it is measured against the score as it stood
        // without the rivalry.
        if (x.outweighs(penalty, x.s))
            x.cons |= 0x800;
        x.s -= penalty;
    }

    // 7.2 The facts of a manager's move.
    if (job_is_manager(x.job)) {
        // A fact of 1 counts against the move and 0 for it. Another value, such as 255, leaves
        // score and reasons alone.
        if (x.fact1 == 1) {
            x.s -= x.fact_loss();
            x.cons |= 0x1;
        } else if (x.fact1 == 0) {
            x.s += x.fact_gain();
            x.pros |= 0x200;
        }
        if (x.fact2 == 1) {
            x.s -= x.fact_loss();
            x.cons |= 0x2000;
        } else if (x.fact2 == 0) {
            x.s += x.fact_gain();
            x.pros |= 0x400;
        }
    }

    // 7.3 The same job at a bigger or smaller side; a lesser job is refused.
    if (x.job == x.present_job) {
        const int64_t g = as_short(int64_t(x.nt_reputation()) - x.ct_reputation());
        if (g > 0 && x.ct_reputation() + 1250 < x.nt_reputation() && x.ct_reputation() < 8000)
            x.pros |= 0x100;
        if (g <= 0 && x.nt_reputation() + 1250 < x.ct_reputation() && x.nt_reputation() < 8000)
            x.cons |= 0x10;
        // The reputation gap goes in point for point. The reasons need a gap above 1250 and a
        // smaller side below 8000, so 5000 to 6500 adds 1500 and sets a reason while 5000 to 6000
        // just adds 1000.
        x.s += g;
    } else if ((job_is_manager(x.present_job) && job_is_coach(x.job)) || job_is_physio(x.job) ||
               job_is_scout(x.job)) {
        // A change of job into physio or scout is refused here whatever he does now. Other
        // changes, such as coach to manager, pass and are charged later in the general step for a
        // new job.
        return codes::steps_down;
    }

    // 7.4 The two leagues.
    const COMP *ln = x.nt->get_division();
    const COMP *lc = x.ct->get_division();
    const bool same_nation = nation_of(x.c) == x.ct->get_nation();
    if (ln && lc && ln != lc) {
        const int32_t d = int8_t(ln->get_level() - lc->get_level());
        int64_t p = as_short(500 * d);
        // Only a rise is bent by f: six levels up give 3000, or 3900 at a factor of 1.3, while six
        // levels down cost a flat 3000.
        if (p > 0)
            p = clamp_to_int64(double(p) * x.f);
        if (d > 5)
            x.pros |= same_nation ? 0x80 : 0x40;
        else if (d < -5)
            x.cons |= same_nation ? 0x40 : 0x20;
        x.s += p;
    }

    // 7.5 Continental football, for a manager.
    if (job_is_manager(x.job)) {
        const COMP *en = x.nt->get_continental_cup();
        const COMP *ec = x.ct->get_continental_cup();
        const auto weighed = [&](int64_t q) { return q > 0 ? clamp_to_int64(double(q) * x.f) : q; };
        // With both teams in a continental cup the difference in level counts at 100 a level. With
        // one, its full level is gained or lost.
        if (en && ec) {
            x.s += weighed(100 * int8_t(en->get_level() - ec->get_level()));
        } else if (en) {
            x.pros |= 0x20;
            x.s += weighed(100 * en->get_level());
        } else if (ec) {
            x.cons |= 0x80;
            x.s -= weighed(100 * ec->get_level());
        }
    }
    return 0;
}

// 7. Asked to stay as manager: the facts weigh the other way.
void add_stay(INTEREST &x)
{
    if (!job_is_manager(x.job))
        return;
    if (x.fact1 == 1) {
        x.s += x.fact_gain();
        x.cons |= 0x1;
    } else if (x.fact1 == 0) {
        x.s -= x.fact_loss();
        x.pros |= 0x200;
    }
    if (x.fact2 == 1) {
        x.s += x.fact_gain();
        x.cons |= 0x2000;
    } else if (x.fact2 == 0) {
        x.s -= x.fact_loss();
        x.pros |= 0x400;
    }
}

// 11. The people he would work under or with.
void add_job_terms(INTEREST &x)
{
    const NON_PLAYER &p = *x.staff;
    // g is how far his reputation exceeds what the post is thought to fit. A negative gap raises
    // the score, unless only_above is set, as it is for a manager.
    const auto weigh_gap = [&](int64_t g, bool only_above) {
        if (x.outweighs(g, x.s))
            x.cons |= 0x1000;
        if (!only_above || g > 0)
            x.s -= g;
    };
    if (job_is_manager(x.job)) {
        if (const CLUB *club = as_club(x.c); club && club->get_chairman()) {
            const PERSON *chairman = club->get_chairman();
            if (p.get_relation_level_kind1(chairman) > 0)
                x.s += part(0.2, x.d);
            if (p.get_relation_level_kind2(chairman) > 0)
                x.s -= part(0.2, x.d);
        }
        // A manager fits a side up to 1.1 times its reputation: at 6000 the line is 6600, so a man
        // of 7000 loses 400 and one of 6000 loses nothing. The assistant and the lower posts use
        // 0.5 and 0.2 of it. Without a first team the line is 0 and his whole reputation counts as
        // the gap.
        weigh_gap(as_short(x.w - clamp_to_int64(1.1 * x.nt_reputation())), true);
    } else if (job_is_assistant_manager(x.job)) {
        if (const PERSON *manager = x.c->get_manager()) {
            x.s -= national_reputation(manager) - x.w;
            if (p.get_relation_level_kind1(manager) > 0)
                x.s += part(0.4, x.d);
            if (p.get_relation_level_kind2(manager) > 0)
                x.s -= part(0.4, x.d);
        }
        weigh_gap(x.w - clamp_to_int64(0.5 * x.nt_reputation()), false);
    } else if (job_is_coach(x.job) || job_is_physio(x.job) || job_is_scout(x.job)) {
        if (const PERSON *manager = x.c->get_manager()) {
            if (p.get_relation_level_kind1(manager) > 0)
                x.s += part(0.2, x.d);
            if (p.get_relation_level_kind2(manager) > 0)
                x.s -= part(0.2, x.d);
        }
        weigh_gap(x.w - clamp_to_int64(0.2 * x.nt_reputation()), false);
    }
}

} // namespace

// The factor climbs 0.1 a point above 14 and falls 0.05 a point below 6, so 17 gives 1.3 and 3
// gives 0.85. The attribute is not clamped.
double staff_attribute_factor(int32_t attribute)
{
    if (attribute >= 15)
        return 1 + (attribute - 14) * 0.1;
    if (attribute > 5)
        return 1;
    return 1 - (6 - attribute) * 0.05;
}

int32_t judge_staff_interest(const NON_PLAYER &staff, const TEAM_CONTAINER *club, uint8_t job, uint8_t fact1,
                             uint8_t fact2, uint32_t *pros, uint32_t *cons)
{
    // Cleared before the first exit, because the refusals below return without writing the sets.
    if (pros)
        *pros = 0;
    if (cons)
        *cons = 0;
    if (!club)
        return codes::ruled_out;

    // 1. Moves that cannot happen.
    const QV_SHORT_DATE today = game_today();
    if (staff.get_flags() & person_flags::retirement_announced)
        return codes::retiring;
    if (staff.has_agreed_move())
        return codes::move_agreed;
    if (job_is_manager(staff.get_national_job()) && staff.get_national_team())
        return codes::holds_second_manager_job;
    // Out of work, the same date counts his time without a post (step 8).
    const int32_t days_in_post = today.get_days_since(staff.get_club_team_date());
    // The test needs a present team, since for a man out of work the same date measures something
    // else.
    if (staff.get_club_team() && days_in_post < 150)
        return codes::just_joined;

    INTEREST x;
    x.staff = &staff;
    x.c = club;
    // A first team that is not a TEAM becomes null. If he has a team himself, neither the move nor
    // the stay step then runs.
    x.nt = dynamic_cast<const TEAM *>(club->get_first_team());
    x.ct = dynamic_cast<const TEAM *>(staff.get_club_team());
    x.cc = x.ct ? x.ct->get_owner() : nullptr;
    x.job = job;
    x.present_job = staff.get_club_job();
    x.fact1 = fact1;
    x.fact2 = fact2;
    x.rn = club->get_reputation();
    x.d = x.rn + 5000;
    x.w = staff.get_current_reputation();
    x.pa1 = staff.get_attribute_1();
    x.pa2 = staff.get_attribute_2();
    x.e = staff_attribute_factor(x.pa2);
    x.f = staff_attribute_factor(x.pa1);

    // 2-6.
    x.s = x.d;
    add_nations(x);
    add_language(x);
    add_relationships(x);
    add_playing_post(x, today);

    // 7-8.
    if (x.ct && x.nt && x.ct != x.nt) {
        // Reasons gathered before the refusal are dropped here, so the caller sees empty sets
        // beside the code.
        if (const int32_t refused = add_move(x))
            return refused;
    } else if (x.ct && x.ct == x.nt) {
        add_stay(x);
    } else if (!x.ct) {
        // Time without a post first makes him keener, then less so: 120 days add 480, 150 to 200
        // days change nothing, and 250 days cost 1000.
        const int64_t o = days_in_post;
        if (o < 150) {
            x.s += 4 * o;
            if (o > 100)
                x.pros |= 0x10;
        } else if (o > 200) {
            x.s -= 4 * o;
            if (o > 300)
                x.cons |= 0x8000;
        }
    }

    // 9-11.
    if (job != x.present_job)
        x.s -= part(0.4, x.d);
    // Between 40 and 50 age has no effect. A man of 35 gains 500 and one of 55 loses 1500.
    const int32_t age = staff.get_age(nullptr);
    if (age < 40)
        x.s += 100 * (40 - age);
    else if (age >= 51)
        x.s -= 300 * int8_t(age - 50);
    // Comes last because its gap test compares with the score after the other steps.
    add_job_terms(x);

    if (pros)
        *pros = x.pros;
    if (cons)
        *cons = x.cons;
    return clamp_to_int32(double(x.s - as_short(x.w) - 5000));
}

int32_t PERSON::get_interest_in_club(const TEAM_CONTAINER *club, uint8_t job, uint8_t first, uint8_t second,
                                     uint32_t *pros, uint32_t *cons) const
{
    // Someone who is not staff never reaches the judge, so the two sets are cleared here as well.
    const NON_PLAYER *staff = as_non_player(const_cast<PERSON *>(this));
    if (!staff) {
        if (pros)
            *pros = 0;
        if (cons)
            *cons = 0;
        return staff_interest_codes::ruled_out;
    }
    return judge_staff_interest(*staff, club, job, first, second, pros, cons);
}
