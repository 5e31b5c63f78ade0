// The coach's report in words: the headline, and the body chosen by how long the coach
// has known the player, the player's age and the two graded words.
#include "managers/people/coach.h"

#include "database/persons/person.h"
#include "foundation/raw_string.h"
#include "managers/people/report_persons.h"

namespace {

// Person 1 is the coach and person 2 the player, here and in the bodies below; get_report_text()
// inserts them under these numbers.
constexpr const char *headline = "<%person#1-surname> files report on <%person#2-surname>";

// A body: its first paragraph and, when there is one, its second.
struct BODY
{
    // Has no initial value, unlike the second, so a BODY declared without one must be assigned
    // before it is read.
    const char *first;
    // Null means a body of one paragraph, and get_report_text() then appends nothing. Leaves may
    // leave it out or pass a null chosen by the listing.
    const char *second = nullptr;
};

// Texts several leaves share.
constexpr const char *developing =
    "<%person#1> believes that <%player_description#1> <%person#2> is showing signs of developing into a quality "
    "player.";
constexpr const char *investment = "<%person#1> feels that <%person#2> is not showing enough potential to be a sound "
                                   "long-term investment for the club.";
constexpr const char *decent_member =
    "<%person#1> believes that <%player_description#1> <%person#2> is a decent member of our squad.";
constexpr const char *useful_member = "<%person#1> believes that <%person#2> is a useful member of our squad.";
constexpr const char *squad_player =
    "<%person#1> considers <%player_description#1> <%person#2> to be a useful squad player.";

// Second paragraphs on a listing.
constexpr const char *right_to_list = "He agrees that we were right to place him on the transfer list.";
constexpr const char *listing_correct = "He believes that listing the player was the correct decision.";
constexpr const char *right_to_make_available =
    "He agrees that we were right to make the player available for transfer.";
constexpr const char *right_to_have_listed = "He agrees that we were right to have listed him.";

// What the tree reads of a report.
struct KEYS
{
    // Both bands run from 1 to 5, or 0 when the word has none. The leaves that test for no
    // particular band also take the 0.
    int32_t current;
    // Is 0 for a player over 24, whose potential word rate_player() fills without a band. Tests
    // for low potential therefore do not match him.
    int32_t potential;
    bool is_new;
    bool listed;
    // rate_player() sets this only while lifting a player from band 1 to band 2, so it goes
    // together with a current band of 2.
    bool overrated;
};

// 1 (lowest) to 5, 0 for a word without a band.
int32_t band_of(uint16_t word, uint16_t third_band)
{
    // Tested from the top down, so the highest band set decides.
    if (word & COACH::band_5)
        return 5;
    if (word & COACH::band_4)
        return 4;
    // The third band has its own bit in each word: 0x200 in the current one, 0x100 in the
    // potential one. In the current word 0x100 means overrated, so the caller must pass the
    // constant that belongs to the word.
    if (word & third_band)
        return 3;
    if (word & COACH::band_2)
        return 2;
    if (word & COACH::band_1)
        return 1;
    // Reached when rate_player() stopped for want of a team, or for the potential of a player over
    // 24.
    return 0;
}

bool high(int32_t band)
{
    return band == 4 || band == 5;
}

BODY on_loan_body(uint8_t age, const KEYS &k)
{
    // Low potential settles the matter before age is asked. A player over 24 has potential band 0
    // and goes on to the tests below.
    if (k.potential == 1)
        return {"<%person#1> feels that <%person#2> lacks the quality to succeed at this level.",
                "He sees no point in pursuing the player any further."};
    // One test for either bit, so a youth and a player of 18 to 23 share these texts.
    if (age & (COACH::youth_age | COACH::not_known_long)) {
        if (k.current == 1)
            return {"<%person#1> believes that <%person#2> still has much to learn but has the potential to succeed "
                    "here.",
                    "He recommends that we try to make the player a permanent addition to our squad."};
        return {"<%person#1> regards <%player_description#1> <%person#2> as a very talented youngster with a great "
                "future ahead of him.",
                "He urges us to sign the player if at all possible."};
    }
    // Band 2 counts as no better than the squad here, while bands 3 to 5 lead to the advice to
    // sign him.
    if (k.current == 1 || k.current == 2)
        return {"<%person#1> does not feel that <%person#2> is any better than our current players.",
                "He sees no reason to pursue the player any further."};
    return {"<%person#1> believes that <%player_description#1> <%person#2> is a talented individual.",
            "He feels the player should become a permanent member of our squad if the chance arises."};
}

// Steps (1) and (3) of the established players of a long-serving coach, shared by the
// international and the others.
bool long_serving_established_shared(const KEYS &k, BODY &body)
{
    // The caller's body is written only when true is returned. Bands 1 and 4 are answered here; 2,
    // 3 and 5 are left to the caller, whose texts differ between internationals and others.
    if (k.current == 1) {
        body = k.listed ? BODY{"<%person#1> considers <%person#2> an average player who adds nothing special to the "
                               "side.",
                               right_to_list}
                        : BODY{"<%person#1> does not feel that <%person#2> is of a good enough standard to stay at "
                               "the club.",
                               "He suggests we let the player try his luck at a lower level elsewhere."};
        return true;
    }
    if (k.current == 4) {
        body = {"<%person#1> believes that <%person#2> has firmly established himself as a good first-team player.",
                "He expects the player to feature heavily in our drive for success."};
        return true;
    }
    return false;
}

BODY long_serving_body(uint8_t age, const KEYS &k)
{
    // The age bits are tested youngest first, because the category can hold two of them. A youth
    // who also carries the not-known-long bit is answered here and does not reach the next branch.
    if (age & COACH::youth_age) {
        // rate_player() gives a player under 20 the lowest potential only from 1200 days at the
        // club; before that he gets at least band 2.
        if (k.potential == 1)
            return k.listed ? BODY{"<%person#1> feels that <%person#2> is not good enough to succeed at this level.",
                                   right_to_list}
                            : BODY{"<%person#1> does not believe that <%person#2> has what it takes to become a "
                                   "quality first-team player.",
                                   "He recommends that we release the youngster, as he has no future here."};
        // Bands 2, 4 and 5 enter. As overrated goes with band 2, the warning about over-exposure
        // is for a youth in band 2, and bands 4 and 5 take the praise below.
        if (k.current == 2 || high(k.current)) {
            if (k.overrated)
                return {"<%person#1> feels that <%player_description#1> <%person#2> is a player of great potential.",
                        "However he warns that over-exposing <%person#2> to first team football before he is ready "
                        "may harm his long-term development."};
            return {"<%person#1> is pleased that <%player_description#1> <%person#2> is already showing his worth "
                    "despite his young age."};
        }
        // Left here are current bands 1 and 3: top potential earns its own text, and the rest
        // share the developing one.
        if (k.potential == 5)
            return {"<%person#1> is a great admirer of <%player_description#1> <%person#2>.",
                    "He believes the youngster will play an integral part in the club's future."};
        return {developing};
    }
    // A long-serving player has over 1000 days, more than the longest wait a coach can need, so in
    // this function the bit stands for an age of 18 to 23.
    if (age & COACH::not_known_long) {
        // Present quality comes before potential: a player already in band 4 or 5 is not described
        // as a prospect.
        if (high(k.current))
            return {"<%person#1> believes that <%person#2> has firmly established his credentials in the first team "
                    "despite his relatively young age."};
        if (k.potential == 1)
            return k.listed ? BODY{"<%person#1> feels that <%person#2> is not developing as we had hoped.",
                                   right_to_list}
                            : BODY{"<%person#1> feels that <%person#2> is not developing as we had hoped.",
                                   "Unless the <%position#1-lowercase> improves soon, it may be time for him to move "
                                   "on."};
        if (k.potential == 2)
            return k.overrated ? BODY{"<%person#1> does not believe that <%person#2> deserves his place in the first "
                                      "team.",
                                      "He feels the player needs close attention if he is to progress."}
                               : BODY{"<%person#1> believes that <%person#2> will never be more than a fringe player "
                                      "at this club."};
        // Stands after the tests for potential 1 and 2, so it warns only about an overrated player
        // with a future. Moved up, it would replace the harsher text for potential 2.
        if (k.overrated)
            return {"<%person#1> feels that <%player_description#1> <%person#2> has been put into the first team too "
                    "quickly.",
                    "He warns that we should be careful not to over-expose him."};
        if (k.potential == 4)
            return {"<%person#1> believes that <%player_description#1> <%person#2> is one to watch in the coming "
                    "years.",
                    "He feels the player could achieve great things."};
        if (k.potential == 5)
            return {"<%person#1> rates <%player_description#1> <%person#2> as an outstanding prospect.",
                    "He feels it is imperative that we keep hold of him."};
        // Potential band 3 ends here.
        return {developing};
    }
    // Veterans are well past 24 and have no potential band, so only the current one is read.
    if (age & COACH::veteran_age) {
        if (k.current == 1)
            return {"Despite being part of the side for a long time, <%person#1> believes that <%person#2> is no "
                    "longer a worthy member of the team.",
                    "He feels that as a mark of respect for the years of service that the <%position#1-lowercase> "
                    "has given the club, we should consider offering the player a coaching position."};
        if (k.current == 2) {
            if (k.overrated)
                return {"<%person#1> feels that <%person#2> is starting to show his age.",
                        "It may be time for the player to be given a less important role in the side."};
            // The first paragraph is the same either way; a listing already made turns the advice
            // into agreement.
            return {"<%person#1> feels that <%person#2> is increasingly becoming a bit player.",
                    k.listed ? right_to_list : "He suggests we consider the player's future at the club."};
        }
        if (high(k.current))
            return {"<%person#1> regards <%person#2> as an essential member of the first-team squad who would be very "
                    "hard to replace.",
                    "He hopes the player will end his career here."};
        // Band 3 remains, bands 1, 2, 4 and 5 having returned above.
        return {"<%person#1> believes that <%person#2> is a useful member of the first team who adds depth to the "
                "squad."};
    }
    BODY body;
    // Asked before the international bit, as both kinds of established player share these answers.
    // The body is read only on true; otherwise it still has no first paragraph.
    if (long_serving_established_shared(k, body))
        return body;
    // With bands 1 and 4 gone, 5 and 2 have texts of their own and 3 takes the closing one. The
    // players who are not internationals below follow the same pattern in other words.
    if (age & COACH::international_age) {
        if (k.current == 5)
            return {"<%person#1> believes that international <%person#2>{s} best years are still ahead of him.",
                    "He feels we must strive to keep the player at the club."};
        if (k.current == 2)
            return k.overrated ? BODY{"<%person#1> believes that <%person#2> is overrated.",
                                      "He does not feel the player is good enough to command a regular first-team "
                                      "place."}
                               : BODY{"<%person#1> regards <%person#2> as an established player.",
                                      "However, he does not feel he is good enough to command a regular first-team "
                                      "place."};
        return {"<%person#1> regards <%person#2> as an established player who adds depth to the first-team squad."};
    }
    if (k.current == 5)
        return {"<%person#1> is convinced that <%player_description#1> <%person#2> has his best years ahead of him.",
                "He insists that we must do everything we can to keep him."};
    if (k.current == 2)
        return k.overrated ? BODY{"<%person#1> calls <%person#2> an overrated player.",
                                  "He does not think the <%position#1-lowercase> is good enough for a regular place "
                                  "in the side."}
                           : BODY{"<%person#1> considers <%person#2> a useful player.",
                                  "However, he does not think he is good enough for a regular place in the side."};
    return {"<%person#1> considers <%person#2> a solid member of the first team who adds depth to the squad."};
}

BODY recently_joined_body(uint8_t age, const KEYS &k)
{
    if (age & COACH::youth_age) {
        // The new mark comes before the bands, which rate_player() fills even for a newcomer;
        // without this order the coach would pass judgement on a player he says he cannot yet
        // judge.
        if (k.is_new)
            return {"<%person#1> notes that <%person#2> is a recent signing.",
                    "He cannot yet comment on the youngster's current ability."};
        if (high(k.current))
            return {"<%person#1> urges us to keep hold of <%player_description#1> <%person#2>.",
                    "He believes the youngster has a great future at this club."};
        // Potential 5 has its own text, and 2 to 4 share the decent member one.
        if (k.potential >= 2)
            return k.potential == 5 ? BODY{"<%person#1> believes that <%person#2> is a player of immense quality.",
                                           "He feels the youngster must be nurtured carefully."}
                                    : BODY{decent_member};
        if (k.listed)
            return {investment, right_to_list};
        return {investment};
    }
    // The added not-known-long bit brings newcomers of other ages here too. A man of 30 after 20
    // days has category 8 + 2 = 10, matches this test before his own age group, and is answered by
    // the newcomer text.
    if (age & COACH::not_known_long) {
        if (k.is_new)
            return {"<%person#1> notes that <%person#2> has only recently joined the club.",
                    "He cannot yet file a comprehensive report on the player."};
        if (high(k.current))
            return {"<%person#1> considers <%player_description#1> <%person#2> a talented youngster who is already a "
                    "key player for the club."};
        // Both texts deny him a place in the side; the overrated one is for a player in current
        // band 2 whom the manager uses as a first-team man.
        if (k.potential == 2)
            return k.overrated ? BODY{"<%person#1> believes that <%person#2> is overrated.",
                                      "He does not feel the player has enough quality to ever hold a place in the "
                                      "side."}
                               : BODY{"<%person#1> feels that recent signing <%person#2> will never hold a place in "
                                      "the side.",
                                      "He does not believe the player has enough quality."};
        // Of the bands from 3 up, 4 and 5 are the possible great player and 3 the average member.
        if (k.potential >= 3)
            return high(k.potential) ? BODY{"<%person#1> believes that <%player_description#1> <%person#2> shows all "
                                            "the qualities of a possible great player."}
                                     : BODY{"<%person#1> regards <%person#2> as an average member of our squad."};
        if (k.listed)
            return {investment, right_to_list};
        return {investment};
    }
    // Null when he is not listed, which drops the second paragraph. It is set after the two young
    // branches because they use another sentence about the listing.
    const char *listed_correct = k.listed ? listing_correct : nullptr;
    if (age & COACH::veteran_age) {
        if (k.current == 1)
            return {"<%person#1> feels that <%person#2> is experienced but lacks the quality to hold a regular place "
                    "in the side.",
                    listed_correct};
        if (k.current == 2)
            return {"<%person#1> feels that veteran <%person#2> will struggle to hold a place in the side this late "
                    "in his career.",
                    listed_correct};
        // A veteran in band 4 or 5 gets no word about a listing, even when he is listed.
        if (high(k.current))
            return {"<%person#1> believes that <%person#2> is an experienced player whose presence can only help the "
                    "team."};
        return {"<%person#1> regards veteran <%person#2> as an experienced and useful squad player."};
    }
    if (age & COACH::international_age) {
        if (k.potential == 1)
            return {"<%person#1> does not feel that <%person#2> is good enough to play for this club.",
                    k.listed ? right_to_make_available : nullptr};
        if (k.current == 1)
            return {"<%person#1> feels that <%person#2> lacks the quality to hold a regular place in the side.",
                    listed_correct};
        if (k.current == 2) {
            // The listing is asked before the overrated mark, so a player with both gets the text
            // on the listing, and here the coach advises keeping him.
            if (k.listed)
                return {"<%person#1> feels that <%person#2> lacks the quality to hold a regular place in the side.",
                        "However, he suggests we keep the player to provide depth to the squad."};
            if (k.overrated)
                return {"<%person#1> believes that <%person#2> is overrated.",
                        "He does not feel the player should hold a regular place in the side."};
            return {"<%person#1> believes that <%person#2> will struggle to hold a regular place in the side."};
        }
        if (high(k.current))
            return {"<%person#1> is glad of the positive effect that <%person#2> has had on the team."};
        // Current band 3 is left, and it shares its text with the established player at the end.
        return {squad_player};
    }
    if (k.current == 1)
        return {"<%person#1> believes that <%person#2> is without the quality to hold a regular place in the side.",
                listed_correct};
    if (k.current == 2) {
        // As for the international, a listing goes before the overrated mark, but here the coach
        // agrees with it.
        if (k.listed)
            return {"<%person#1> believes that <%person#2> is without the quality to hold a regular place in the "
                    "side.",
                    "He agrees with the decision to place him on the transfer list."};
        if (k.overrated)
            return {"<%person#1> calls <%person#2> overrated.",
                    "He feels the player will struggle to hold a place in the side."};
        return {"<%person#1> feels that <%person#2> will struggle to hold a place in the side."};
    }
    // Asked before potential, so a good player of the present is praised whatever his future.
    if (high(k.current))
        return {"<%person#1> feels that <%player_description#1> <%person#2> is having a positive effect on the team."};
    if (k.potential == 1)
        return {"<%person#1> does not feel that <%person#2> is good enough to be part of this club.",
                k.listed ? right_to_make_available : nullptr};
    return {squad_player};
}

BODY settled_body(uint8_t age, const KEYS &k)
{
    // Used only near the end, for a player who has developed as far as he can; the other leaves
    // pair the same sentence with advice for a player not yet listed.
    const char *have_listed = k.listed ? right_to_have_listed : nullptr;
    if (age & COACH::youth_age) {
        // Comes before the potential tests below, which would otherwise take these youths. A
        // current word of 0x02 with a potential word of 0x08 gives bands 2 and 5, and so the text
        // on the coming star who has not featured much.
        if (k.current == 2 && high(k.potential))
            return k.potential == 4 ? BODY{"<%person#1> believes that <%player_description#1> <%person#2> is showing "
                                           "a great deal of potential."}
                                    : BODY{"<%person#1> notes that <%person#2> has not featured much lately.",
                                           "However, he believes the youngster could become a big star."};
        if (high(k.current))
            return {"<%person#1> urges us to keep hold of <%person#2>.",
                    "He believes the youngster certainly has a great future here."};
        // Potential 4 and 5 return first, so the overrated mark and the lowest current band are
        // asked only of potential 2 and 3. What remains is a decent member.
        if (k.potential >= 2) {
            if (k.potential == 4)
                return {"<%person#1> believes that <%person#2> has all the attributes to become a very good player."};
            if (k.potential == 5)
                return {"<%person#1> regards <%person#2> as a player of immense quality.",
                        "He feels the youngster should be given time to develop."};
            if (k.overrated)
                return {"<%person#1> believes that <%person#2> is overrated.",
                        "He doubts the youngster will ever be a consistent performer at this level."};
            if (k.current == 1)
                return {"<%person#1> feels that after a reasonable time here <%person#2> may never improve.",
                        k.listed ? right_to_have_listed : "He suggests we consider placing him on the transfer list."};
            return {decent_member};
        }
        if (k.listed)
            return {investment, "He supports the decision to place the youngster on the transfer list."};
        return {investment};
    }
    if (age & COACH::not_known_long) {
        // Current band 2 with a future is taken out first, and this is the one place where such a
        // player may be both overrated and admired. Potential 3 and 4 share the last text of the
        // three.
        if (k.current == 2 && k.potential >= 3) {
            if (k.overrated)
                return {"<%person#1> is a keen admirer of <%person#2> and sees him as one to watch.",
                        "However, he feels the player is not yet ready for first-team football."};
            if (k.potential == 5)
                return {"<%person#1> considers <%person#2> a player of huge potential.",
                        "He feels the player must be nurtured carefully so that he develops faster."};
            return {"<%person#1> believes that <%person#2> has shown a great deal of potential.",
                    "He feels the player should be given his share of first-team football."};
        }
        if (high(k.current))
            return {"<%person#1> is a keen admirer of <%person#2>{s} abilities.",
                    "He sees the <%player_description#1> as a key member of the squad already."};
        // The three answers agree that he is not good enough. A listing goes before the overrated
        // mark, since a decision already made matters more to the text than his place in the team.
        if (k.potential == 1) {
            if (k.listed)
                return {"<%person#1> does not feel that <%person#2> is good enough to remain at this club.",
                        listing_correct};
            if (k.overrated)
                return {"<%person#1> feels that you are over-rating <%person#2>.",
                        "He does not believe the player is good enough to remain at this club."};
            return {"<%person#1> does not feel that <%person#2> is good enough to remain at this club."};
        }
        // From here on the current band is 1 or 3 when potential is 3 to 5, because 2 left at the
        // top of the branch and 4 and 5 after it.
        if (k.potential == 3)
            return {"<%person#1> believes that with hard work and good luck <%person#2> could become a very good "
                    "player."};
        if (k.potential == 4)
            return {"<%person#1> believes that <%player_description#1> <%person#2> is capable of becoming a class "
                    "act."};
        if (k.potential == 5)
            return {"<%person#1> urges us to keep a firm eye on <%person#2>.",
                    "He feels the football world is at the youngster's feet."};
        // Potential 2 is left. Current band 1 is advised against, an overrated band 2 is doubted,
        // and the others are useful members.
        if (k.current == 1)
            return {"<%person#1> feels that <%person#2> has not progressed as expected.",
                    k.listed ? right_to_have_listed : "He suggests we consider placing him on the transfer list."};
        if (k.overrated)
            return {"<%person#1> believes that <%person#2> is overrated.",
                    "He doubts the player will ever be a consistent performer at this level."};
        return {useful_member};
    }
    if (age & COACH::veteran_age) {
        if (k.current == 1)
            return {"<%person#1> feels that <%person#2> is no longer of any use to the club.",
                    k.listed ? "He agrees that we were right to transfer list him."
                             : "He believes the player should be asked to leave."};
        if (high(k.current))
            return {"<%person#1> is a big fan of <%person#2>.",
                    "Despite the player's age, he feels he still has wonderful talent."};
        // Bands 2 and 3 share this text, and neither the overrated mark nor a listing changes it.
        return {"<%person#1> believes that <%person#2> is a useful member of our squad whose experience is an asset."};
    }
    // Established players and internationals are not told apart for a settled player; both run
    // through the tests below.
    if (k.current == 1)
        return {"<%person#1> feels that <%person#2> is not progressing at an acceptable rate after a reasonable time "
                "here.",
                k.listed ? right_to_have_listed : "He believes the player should be transfer listed."};
    if (k.current == 5)
        return {"<%person#1> is a keen admirer of <%person#2>.",
                "He feels the player's presence in the first team is of great benefit to the club."};
    if (k.current == 4)
        return {"<%person#1> believes that <%player_description#1> <%person#2> is playing an important role for the "
                "club."};
    // Current bands 2 and 3 get this far. A player over 24 has no potential band and so ends with
    // the useful member text.
    if (k.potential == 1)
        return {"<%person#1> feels that <%person#2> has developed as far as he can.", have_listed};
    return {useful_member};
}

} // namespace

bool COACH::get_report_text(RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        output.translate(headline, 0);
    } else if (part == 1) {
        // Decodes the words once for the whole tree. A current word of 0x142 is 0x100 + 0x40 +
        // 0x02: overrated, listed and band 2, and not new.
        const KEYS keys{band_of(current_word, current_band_3), band_of(potential_word, potential_band_3),
                        (current_word & current_new) != 0, (current_word & current_listed) != 0,
                        (current_word & current_overrated) != 0};
        BODY body;
        // The loan mark goes before tenure, because the loan texts are about signing the player
        // and the tenure texts about keeping or releasing one of our own.
        if (potential_word & potential_on_loan)
            body = on_loan_body(age_category, keys);
        else if (tenure_band == long_serving)
            body = long_serving_body(age_category, keys);
        else if (tenure_band == recently_joined)
            body = recently_joined_body(age_category, keys);
        else
            // A settled coach's texts also serve a report of no known tenure.
            body = settled_body(age_category, keys);
        // Each branch above has assigned the body by now, so the first paragraph is set.
        output.translate(body.first, 0);
        if (body.second) {
            // The second paragraph is translated in a string of its own and then appended, so the
            // first one already in the output is kept.
            RAW_STRING paragraph;
            paragraph.translate(body.second, 0);
            output.append_text("\n\n");
            output.append(paragraph);
        }
        // Must follow the append: some second paragraphs hold the position or description tag
        // themselves, and an insertion made earlier would not reach them. The headline has neither
        // tag, so this belongs to the body alone.
        output.insert_client_ref(1, description);
        output.insert_client_ref(1, positions);
    } else {
        // Leaves before the output is touched or a person inserted.
        return false;
    }
    // Shared by both parts, and last, so that the person tags in either paragraph are already in
    // the text.
    insert_report_person(output, 1, coach);
    insert_report_person(output, 2, player);
    return true;
}
