/*
 * Freezes the answer to a contract offer into plain fields and later words it from them. setup
 * copies the terms, flags and one random variant; build_text picks a text row from those fields,
 * with accepted_body_row or rejected_body_row choosing the body for a settled answer, and then
 * fills the placeholders. While the answer is open, recheck compares the item with the live offer
 * and the manager's session and moves its status, which build_text reads to add a closing
 * sentence. mark_handled removes the offer itself. Saving and loading rely on one fixed field
 * order.
 */
#include "news/kinds/contract_decision_news.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/human_non_player.h"
#include "database/persons/person.h"
#include "database/persons/player.h"
#include "foundation/cash.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "managers/contracts/contract_offer_edit_session.h"
#include "news/kinds/contract_texts.h"
#include "news/kinds/transfer_news_support.h"
#include "news/kinds/transfer_phrases.h"
#include "news/news_screens.h"

#include <cstdint>
#include <limits>

using namespace contract_texts;
using transfer_news::read_person;
using transfer_news::read_team;
using transfer_news::set_item_status;
using transfer_news::write_person;
using transfer_news::write_team;

namespace {

constexpr int8_t link_variant = 0;
constexpr int32_t answer_mode = 1;
// The stay flags the texts speak of: his love for the club, and his manager.
constexpr uint32_t loves_club = 0x4 | 0x8;
constexpr uint32_t likes_manager = 0x100000;
// The first year whose contract start dates are kept; earlier ones are the game date.
constexpr uint16_t first_start_year = 2002;

// Without a database the result is a default-constructed date.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Any date in 1900 counts as unset, whatever its day and month.
bool is_null_date(const QV_SHORT_DATE &date)
{
    return date.get_year() == 1900;
}

// Whether a player whose contract ends on the date will by then be old for his best
// positions.
bool is_career_end(const PERSON *person, const QV_SHORT_DATE &end)
{
    const auto *player = dynamic_cast<const PLAYER *>(person);
    // Ruled out before the age is worked out, because an unset end date would give a meaningless
    // age.
    if (!player || is_null_date(end))
        return false;
    const int32_t age = person->get_age(&end);
    // One qualifying position is enough: a player rated 15 as defender and as attacker who will be
    // 35 at the end counts through the attacker test, though the defender test asks for 37. With
    // the strict comparisons the lowest ages are 38, 37, 36 and 35 from goalkeeper to attacker.
    return (player->get_goalkeeper_rating() >= 15 && age > 37) ||
           (player->get_defender_rating() >= 15 && age >= 37) ||
           (player->get_midfielder_rating() >= 15 && age >= 36) ||
           (player->get_attacker_rating() >= 15 && age > 34);
}

} // namespace

// The order of the steps matters: team comes first because the squad fit, the manager and the
// current contract are looked up from it, and offer_state and end_date must be set before renewal,
// waiting and career_end are derived.
bool CONTRACT_DECISION_NEWS::setup(PERSON *new_person, const CONTRACT_OFFER *offer)
{
    const CONTRACT *contract = offer ? offer->get_contract() : nullptr;
    if (!new_person || !contract || !offer->offer_data) {
        report_error(true, "CONTRACT_DECISION_NEWS::setup - NULL person or offer. News not set up.", 0);
        return false;
    }
    const CONTRACT_OFFER_DATA &data = *offer->offer_data;
    person = new_person;
    if (contract->get_kind() == contract_kinds::league)
        team = static_cast<const LEAGUE_CONTRACT *>(contract)->get_allocated_team();
    else
        team = contract->get_employer() ? contract->get_employer()->get_first_team() : nullptr;
    current_team = person->get_contract_first_team();
    offer_state = data.outcome;
    age = person->get_age(nullptr);
    end_date = contract->get_end_date();
    contract_kind = contract->get_kind();
    demand_flags = data.demands;
    second_value = 0;
    // A person who is not a player skips the branch below and keeps no stay flags and a fit of
    // 0.0. That lies above unsuitable_fit, so his refusal is explained from his demands.
    stay_flags = 0;
    squad_fit = 0.0;
    if (const auto *player = dynamic_cast<const PLAYER *>(person)) {
        // The joining flags are dropped after the call; the texts use the staying flags.
        uint32_t join_flags = 0;
        squad_fit = player->get_squad_fit(transfer_news::club_of(team), data.squad_status, 0, join_flags,
                                          stay_flags);
    }
    // A team that is not a TEAM leaves the manager null, and accepted_body_row then leaves out the
    // reasons that concern him.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    manager = side ? side->get_manager() : nullptr;

    // The current full contract with the offering club, if any.
    const CONTRACT *current = team ? person->get_contract_with(team) : nullptr;
    // Another kind of contract with the same club does not count, so it yields neither a renewal
    // nor an ending grade.
    if (current && current->get_kind() != contract_kinds::full)
        current = nullptr;
    contract_ending = 0;
    const QV_SHORT_DATE now = today();
    const TEAM_CONTAINER *own_club = person->get_club_team() ? person->get_club_team()->get_owner() : nullptr;
    if (current && person->get_club_team() && offer->get_transfer_offer_number() == -1 &&
        contract->get_employer() == own_club) {
        // The shorter limit has to be tested first, since it lies within the longer one: a
        // contract with 100 days left gives 1, one with 200 gives 2, and one with 400 stays at 0.
        if (current->get_end_date().is_before(now.add_days(120)))
            contract_ending = 1;
        else if (current->get_end_date().is_before(now.add_days(365)))
            contract_ending = 2;
    }
    // One draw for the wording, from the game's seed, the person and the day: the same
    // game makes the same item however it is replayed.
    const GAME *game = get_game();
    RANDOM random(mix_random_seed(game ? game->get_random_seed() : 0, uint32_t(person->get_unique_id()),
                                  now.get_value()));
    // Kept in the item so that headline, body and a reloaded game agree on the wording. It also
    // sets the threshold in is_costly.
    variant = static_cast<uint8_t>(random.get_number(3));
    renewal = current && offer_state == accepted ? 1 : 0;
    const auto *full = dynamic_cast<const FULL_CONTRACT *>(contract);
    // Contracts that are not full count as 1, so an accepted renewal of such a kind can still get
    // the renewal headlines.
    contract_flag = full ? full->full_time : 1;
    weekly_wage = contract->weekly_wage;
    extra_sum = full ? full->get_signing_on_fee() : 0;
    // An unset start in 1900, for example, becomes the game date, so the length and value are not
    // counted over a century.
    start_date = contract->get_start_date().get_year() < first_start_year ? now : contract->get_start_date();
    career_end = is_career_end(person, end_date) ? 1 : 0;
    rebel = 0;
    waiting = offer_state == open ? 1 : 0;
    if (waiting)
        set_item_status(*this, needs_response);
    manner = PERSON::as_actual_person(person) && person->is_player() ? transfer_news::manner_of(person, true) : 0;
    return true;
}

int32_t CONTRACT_DECISION_NEWS::get_length_days() const
{
    // Negative when the end lies before the start. get_years turns that into 0, while get_value
    // carries it on.
    return end_date.get_days_since(start_date);
}

int32_t CONTRACT_DECISION_NEWS::get_years() const
{
    const int32_t days = get_length_days();
    // Doubling both sides keeps the half year in whole numbers: 547 days give 1459 / 730 = 1 and
    // 548 days give 1461 / 730 = 2. Below 183 days the result is 0.
    return days < 0 ? 0 : (2 * days + 365) / 730;
}

int64_t CONTRACT_DECISION_NEWS::get_value() const
{
    // A long contract at a large wage passes 32 bits before it is rounded.
    const int64_t value = int64_t(get_length_days() / 7) * weekly_wage + extra_sum;
    // For 1095 days at 10,000 a week plus 200,000, 156 whole weeks make 1,760,000, which becomes
    // 1,500,000. A value of 3,400,000 becomes 3,000,000, and exactly 1,000,000 is returned
    // unchanged.
    if (value >= 3000000)
        return value / 1000000 * 1000000;
    if (value > 1000000)
        return value / 500000 * 500000;
    return value;
}

bool CONTRACT_DECISION_NEWS::is_costly(int64_t value) const
{
    // The callers pass the rounded value, which raises the real limit: with variant 0, terms worth
    // 1,400,000 round to 1,000,000 and are not costly, while 1,500,000 is. Variant 1 needs more
    // than 2,000,000 after rounding.
    return value > int64_t(variant + 1) * 1000000;
}

void CONTRACT_DECISION_NEWS::button_text(RAW_STRING &output) const
{
    output.translate("Negotiate", 0);
}

SCREEN *CONTRACT_DECISION_NEWS::screen_to_open()
{
    return make_news_screen(get_news_screens().contract_offer, team, person, answer_mode);
}

DATABASE_RECORD *CONTRACT_DECISION_NEWS::related_record() const
{
    return team;
}

// Brings the status into line with the live offer. The tests run from the most final outcome down:
// offer gone, offer no longer open, then what the manager has committed but the offer does not yet
// show.
void CONTRACT_DECISION_NEWS::recheck(HUMAN_NON_PLAYER *human)
{
    const CONTRACT_OFFER *offer = person && team ? person->find_contract_offer(team, false) : nullptr;
    if (!offer) {
        set_item_status(*this, talks_ended);
        return;
    }
    // Falls back on the offer's own state when it carries no data, so an offer without data is
    // still judged.
    const uint8_t state = offer->offer_data ? offer->offer_data->outcome : offer->get_state();
    if (state != open) {
        set_item_status(*this, no_response);
        return;
    }
    // The two tests above need no human; from here on the status depends on his own session.
    if (!human)
        return;
    const auto *session = dynamic_cast<const CONTRACT_OFFER_EDIT_SESSION *>(human->find_committed_session(
        CONTRACT_OFFER_EDIT_SESSION::type, team ? team->get_index() : -1, person ? person->get_index() : -1));
    if (!session)
        return;
    // Any other action leaves the status as it was.
    if (session->get_action() == CONTRACT_OFFER_EDIT_SESSION::offer_action)
        set_item_status(*this, new_offer_made);
    else if (session->get_action() == CONTRACT_OFFER_EDIT_SESSION::withdraw_action)
        set_item_status(*this, talks_ended);
}

// Removes the person's live offer from the team, not just the item's request, and succeeds even
// when there is no offer left to remove.
bool CONTRACT_DECISION_NEWS::mark_handled(HUMAN_NON_PLAYER *human)
{
    if (person && team) {
        if (CONTRACT_OFFER *offer = person->find_contract_offer(team, false))
            person->remove_contract_offer(offer);
    }
    set_item_status(*this, no_response);
    return true;
}

int32_t CONTRACT_DECISION_NEWS::accepted_body_row(RAW_STRING &reasons) const
{
    // Trial and loan texts give no reasons, so reasons stays empty.
    if (contract_kind == contract_kinds::trial)
        return decision_trial_accepted;
    if (contract_kind == contract_kinds::loan)
        return decision_loan_accepted;
    // His reasons for signing, at most two.
    int32_t rows[2] = {};
    int32_t count = 0;
    // Either of the two bits in loves_club is enough. Liking the manager adds a second reason to
    // love for the club, but stands alone only for someone under 24, so a 30-year-old who merely
    // likes the manager gives no reason.
    if (stay_flags & loves_club) {
        rows[count++] = reason_love;
        if ((stay_flags & likes_manager) && manager)
            rows[count++] = reason_admiration;
    } else if ((stay_flags & likes_manager) && age < 24 && manager) {
        rows[count++] = reason_career_flourish;
    }
    RAW_STRING phrases[2];
    for (int32_t i = 0; i < count; ++i) {
        translate_row(phrases[i], rows[i]);
        // Slot 2 takes the manager because build_text later puts the person into slot 1 of the
        // whole text.
        if (manager)
            phrases[i].insert_client(2, manager, link_variant);
    }
    if (count == 2) {
        translate_row(reasons, reasons_two);
        reasons.insert_string(1, phrases[0]);
        reasons.insert_string(2, phrases[1]);
    } else if (count == 1) {
        reasons = phrases[0];
    }

    const int64_t value = get_value();
    const bool costly = is_costly(value);
    if (count > 0) {
        // The manager is tested again because the rows chosen here carry the reasons that name
        // him; with love for the club alone the plainer career rows follow.
        if (career_end && (stay_flags & likes_manager) && manager)
            return costly ? decision_career_worth_reasons : decision_career_expire_reasons;
        if (career_end)
            return costly ? decision_career_worth : decision_career_ambition;
        // With one reason, the love flag tells love for the club from the young player's career
        // reason, which goes on to decision_signed_reasons, as two reasons do.
        if ((stay_flags & loves_club) && count == 1) {
            switch (variant) {
            case 0:
                return renewal ? decision_delighted_renewal : decision_delighted_terms;
            case 1:
                // After the rounding in get_value this means terms worth at least 1,500,000.
                if (value > 1000000)
                    return renewal ? decision_lucrative_love : decision_dream_club;
                return renewal ? decision_new_deal_love : decision_delighted_deal;
            default:
                if (renewal)
                    return get_years() == 1 ? decision_sealed_year : decision_sealed_years;
                // Ties the rarer wording to the person's id, so it stays the same each time the
                // text is built: id 120 qualifies at a wage of 8000, id 121 at no wage.
                if (person && person->get_unique_id() % 10 == 0 && weekly_wage >= 8000)
                    return decision_over_the_moon;
                return decision_delighted_agreed;
            }
        }
        return decision_signed_reasons;
    }
    // An id of 11 leaves 2, so variants 0 and 1 take the rarer row; an id of 12 leaves 0 and no
    // variant does.
    const bool rare = person && variant < person->get_unique_id() % 3;
    if (career_end && renewal)
        return decision_career_until;
    if (renewal) {
        if (costly)
            return rare ? decision_lucrative_renewal : decision_pledged;
        return decision_signed_until;
    }
    if (costly)
        return rare ? decision_lucrative_agreed : decision_agreed_join;
    return decision_agreed_contract;
}

int32_t CONTRACT_DECISION_NEWS::rejected_body_row(const PERSON *viewer, RAW_STRING &reasons) const
{
    if (contract_kind == contract_kinds::trial)
        return decision_rejected_trial;
    int32_t phrases = 0;
    // A person far too poor a fit is given reasons to stay where he is, drawn from stay_flags;
    // otherwise the refusal rests on demand_flags. Both helpers fill reasons and return how many
    // phrases they wrote, which decides below whether a row with room for them is used.
    if (squad_fit < unsuitable_fit)
        phrases = reasons_to_stay_text(nullptr, nullptr, nullptr, nullptr, nullptr, stay_flags, nullptr, reasons,
                                       manner);
    else
        phrases = contract_demands_text(demand_flags, reasons, manner);
    // The club's own manager reads it plainly, whatever the state of the contract.
    if ((viewer && viewer == manager) || contract_ending == 0)
        return phrases > 0 ? decision_rejected_reasons : decision_rejected;
    // Counts only when there are no phrases, since these take precedence in both branches below.
    const bool wage_demands = reason_code == 4;
    // Grade 1, the contract closest to its end, gives the speculation rows; grade 2 gives the
    // milder doubt rows.
    if (contract_ending == 1) {
        if (phrases > 0)
            return decision_speculation_reasons;
        return wage_demands ? decision_wage_demands : decision_speculation;
    }
    if (phrases > 0)
        return decision_doubt_reasons;
    return wage_demands ? decision_wage_demands : decision_doubt;
}

bool CONTRACT_DECISION_NEWS::build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const
{
    // The null test keeps an absent viewer from matching an absent manager.
    const bool viewer_manages = viewer && viewer == manager;
    if (part == 0) {
        int32_t row = -1;
        if (offer_state == accepted) {
            if (contract_kind == contract_kinds::trial)
                row = decision_trial_accepted_headline;
            else if (contract_kind == contract_kinds::loan)
                row = decision_loan_accepted_headline;
            else if (contract_flag == 1 && renewal)
                row = variant == 0   ? decision_renewal_headline_0
                      : variant == 1 ? decision_renewal_headline_1
                                     : decision_renewal_headline_2;
            else
                row = viewer_manages ? decision_accepts_headline_manager : decision_accepts_headline;
        } else if (offer_state == rejected || offer_state == open) {
            // An answer still open shares the headlines of a refusal; the body tells the two
            // apart.
            if (contract_kind == contract_kinds::trial)
                row = decision_rejects_trial_headline;
            else
                row = viewer_manages ? decision_rejects_headline_manager : decision_rejects_headline;
        } else {
            return false;
        }
        translate_row(output, row);
    } else if (part == 1) {
        RAW_STRING reasons;
        int32_t row = decision_open;
        if (offer_state == accepted) {
            row = accepted_body_row(reasons);
        } else if (offer_state == rejected) {
            row = rejected_body_row(viewer, reasons);
        } else if (offer_state == open) {
            row = reason_code == 1   ? decision_open_listening
                  : reason_code == 3 ? decision_open_sell
                  : reason_code == 5 ? decision_open_loyalty
                                     : decision_open;
        } else {
            return false;
        }
        translate_row(output, row);
        // Goes in before the person, team and years, so that those insertions also reach the
        // placeholders inside the reasons.
        output.insert_string(1, reasons);
        const int64_t value = get_value();
        // CASH is built from 32 bits, and the value can exceed them: 260 weeks at 10,000,000 make
        // 2,600,000,000, shown as 2,147,483,647. The cast without this limit would give a wrong
        // sum.
        const int64_t shown = value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                              : value < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                                            : value;
        output.insert_cash(1, CASH(int32_t(shown)));
        output.insert_client_ref(1, end_date, -1);
        // Appended before the names are inserted, for the same reason as the reasons above.
        if (status() == new_offer_made || status() == talks_ended) {
            RAW_STRING sentence;
            translate_row(sentence, status() == new_offer_made ? decision_new_offer_made : decision_talks_withdrawn);
            output.append(sentence);
        }
    } else {
        return false;
    }
    if (person)
        output.insert_client(1, person, link_variant);
    if (team)
        output.insert_client(1, team, link_variant);
    output.insert_number(1, get_years());
    return true;
}

bool CONTRACT_DECISION_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    // The order and width of these fields must match read_kind_data exactly, as nothing in the
    // stream names them. The chain stops at the first failed write and returns false.
    return write_person(stream, person) && write_team(stream, team) && write_team(stream, current_team) &&
           write_person(stream, manager) && start_date.pack(stream) && end_date.pack(stream) &&
           stream.write_char(offer_state) && stream.write_unsigned_long(stay_flags) &&
           stream.write_unsigned_long(demand_flags) && stream.write_double(squad_fit) &&
           stream.write_long(second_value) && stream.write_long(weekly_wage) && stream.write_long(extra_sum) &&
           stream.write_char(contract_ending) && stream.write_char(contract_flag) && stream.write_char(career_end) &&
           stream.write_char(rebel) && stream.write_char(age) && stream.write_char(contract_kind) &&
           stream.write_char(variant) && stream.write_char(renewal) && stream.write_char(waiting) &&
           stream.write_char(manner) && stream.write_char(reason_code);
}

bool CONTRACT_DECISION_NEWS::read_kind_data(DATA_STREAM &stream)
{
    // Streams older than reason_code_version end without this field, so it is cleared first and
    // keeps 0, which selects the general wording. Reading it regardless would consume bytes that
    // belong to whatever follows.
    reason_code = 0;
    return read_person(stream, person) && read_team(stream, team) && read_team(stream, current_team) &&
           read_person(stream, manager) && start_date.unpack(stream) && end_date.unpack(stream) &&
           stream.read_char(offer_state) && stream.read_unsigned_long(stay_flags) &&
           stream.read_unsigned_long(demand_flags) && stream.read_double(squad_fit) &&
           stream.read_long(second_value) && stream.read_long(weekly_wage) && stream.read_long(extra_sum) &&
           stream.read_char(contract_ending) && stream.read_char(contract_flag) && stream.read_char(career_end) &&
           stream.read_char(rebel) && stream.read_char(age) && stream.read_char(contract_kind) &&
           stream.read_char(variant) && stream.read_char(renewal) && stream.read_char(waiting) &&
           stream.read_char(manner) && (news_stream_version < reason_code_version || stream.read_char(reason_code));
}

bool CONTRACT_DECISION_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    // Both the offering team and the team he was contracted to at setup count, so the item
    // concerns either side of a move.
    return names_team(asked, {team, current_team});
}
