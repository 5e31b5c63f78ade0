// Process 15, the transfer market: every registered offer by its number, the ring of sixty
// day slots that wakes offers on the day they fall due, the money and decisions waiting for
// their dates, and the work-permit questions other code asks of it.
#pragma once

#include "foundation/array.h"
#include "foundation/del_array.h"
#include "foundation/linked_list.h"
#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "kernel/process.h"
#include "managers/transfers/current_transfer_draft.h"
#include "managers/transfers/past_transfer.h"
#include "managers/transfers/transfer_offer.h"
#include "managers/transfers/transfer_records.h"
#include "managers/transfers/work_permit.h"

#include <cstdint>
#include <vector>

class ACTUAL_PLAYER;
class APPEARANCE_MONEY_INFO;
struct SHORTLIST_ENTRY;
class CLUB;
class DATA_STREAM;
class CLUB_DRAFT_PICK;
class COMP;
class CONTRACT;
class CONTRACT_OFFER;
class CONTRACT_OFFER_CONTEXT;
class FILE_STREAM;
class FOLDER;
class MATCH_STATS;
class HUMAN_NON_PLAYER;
class NATION;
class NEWS_ITEM;
class PERSON;
class PLAYER;
class RAW_STRING;
class TEAM_BASE;
class TEAM_CONTAINER;
class TRANSFER_NEWS_ITEM;
class TRANSFER_OFFER_STATE;
class TRANSFER_RULES;
struct SQUAD_SELECTION_RULE;
class SQUAD_SELECTION_PLAYER_VALUES;
class SQUAD_SELECTION_RULES;
struct TRANSFER_WINDOW;
struct TRANSFER_OFFER_INFO;
struct WORK_PERMIT_APPLICATION;

// The kinds of money pay_transfer_money moves. The add-on kinds are the bits of a next-sale
// share that each settles.
namespace transfer_payments {
// A former club's share of a sale, passed on.
constexpr uint8_t percentage = 0;
constexpr uint8_t fee = 1;
constexpr uint8_t instalment = 2;
constexpr uint8_t league_games = 4;
constexpr uint8_t international_games = 8;
constexpr uint8_t league_goals = 16;
constexpr uint8_t per_game = 32;
} // namespace transfer_payments

class TRANSFER_MANAGER : public PROCESS
{
public:
    using OFFER_TABLE = DEL_STEP_ARRAY<TRANSFER_OFFER *, int32_t, 50>;
    using OFFER_RING_SLOT = LINKED_LIST<int32_t>;

    // The number of day slots in the ring: a day up to 59 days ahead has a slot of its own.
    static constexpr int32_t ring_size = 60;
    // The payment kind of a monthly instalment.
    static constexpr uint8_t instalment_payment = 2;

    TRANSFER_MANAGER();
    ~TRANSFER_MANAGER() override;

    // Takes the game date and makes the market's own transfer rules.
    void setup() override;
    // Drops the market's own rules, then the game's transfer data.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // The clock's ticks (the due offers, decisions and the daily, monthly and yearly work)
    // and the removal of a person from the world.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // Empties everything a game put in the market; the market's own rules stay.
    void clear_transfer_data();
    // The file "transfer_man" of a saved game. A load that fails keeps what it read so
    // far; the game's load then closes the game.
    bool save(const FOLDER &folder) const;
    bool load(const FOLDER &folder);
    // At a new game, once the world is loaded: the starting loans are made, and the
    // foreign players at clubs get their work permits (or, after five years at the club,
    // the club's nationality).
    void new_game_setup();
    // A rule set was set up for a year: its days of the calendar are made again for the
    // years around the current one.
    void update_deadline_days(const TRANSFER_RULES *rules);
    // A played match: the permit holders' counts and the appearance clauses move on.
    void process_match(const MATCH_STATS &stats);
    // A nation's new season: every club's transfer records that have run their course
    // (this season's counts) go, whichever nation it is; nothing without a nation.
    void remove_finished_transfer_info(const NATION *nation);
    // Gives the offer its due date and files its number in the ring slot that is current on
    // that day (slot 0 for a day further back than the ring reaches). A registered offer
    // due in today's slot joins today's offers at once.
    void schedule_offer(TRANSFER_OFFER *offer, const QV_DATE &due);
    // The same, due so many days (a signed byte) and minutes from now.
    void schedule_offer_in_days(TRANSFER_OFFER *offer, int32_t days, int32_t minutes);

    // The offer of the number, or none when the number is negative or not below the
    // table's size.
    TRANSFER_OFFER *get_transfer_offer(int32_t number) const;
    // The counter-offer at the slot, or none when the slot is negative or not below the
    // list's size.
    TRANSFER_OFFER *get_negotiation_offer(int32_t slot) const;

    // ---- the offer registry
    // Takes the offer over and answers its number, or -1 (the offer still the caller's)
    // for an offer without a person or buying team, a person without a record id, and a
    // person whose move is already agreed for a later date. A quiet registration gives no
    // due date, news or shortlist effects.
    int32_t add_transfer_offer(TRANSFER_OFFER *offer, bool quiet);
    // The holding club answers with a counter-offer, which the manager takes over; the
    // offer's number, or -1 (the counter-offer still the caller's) for a closed offer.
    int32_t add_negotiation_offer(TRANSFER_OFFER *offer, TRANSFER_OFFER *counter_offer);
    // Mode 1 places the person with the first club of the list at once; any other mode
    // sends every listed club an enquiry with the selling side's terms. Always -1; the
    // template is deleted, except in mode 1 with an empty list.
    int32_t offer_to_clubs(TRANSFER_OFFER *template_offer, uint8_t mode, const ARRAY<CLUB *, int32_t> &clubs);
    // The first offer on the person's list made by the team.
    TRANSFER_OFFER *find_offer(const PERSON *person, const TEAM_BASE *team) const;
    // The person's offers that are not closed, leaving out players offered to several
    // clubs; appended to the list when one is given.
    int16_t count_open_offers(const PERSON *person, ARRAY<TRANSFER_OFFER *, int32_t> *out_list) const;
    bool has_no_open_offers(const PERSON *person) const { return count_open_offers(person, nullptr) == 0; }
    // The offers not closed that the team made or that concern a person its club employs.
    int16_t list_offers_involving_team(const TEAM_BASE *team, ARRAY<TRANSFER_OFFER *, int32_t> *out_list) const;
    // The club's manager leaves: the new offers that involve its first team are cancelled.
    void cancel_team_offers(CLUB *club);
    // After a release: each closed offer on the person's list is cancelled.
    void cancel_person_offers(PERSON *person);
    // When the other side answers the offer, with its speed code (0, 1 or 2).
    QV_DATE get_response_time(const TRANSFER_OFFER *offer, uint8_t *out_speed);
    // The last day of the window now open for the move under the rules of the teams
    // concerned, else 30 days from now.
    QV_DATE get_registration_deadline(const TRANSFER_OFFER *offer) const;
    // The date an offer agreed for a later date completes; 1 January 1900 otherwise.
    QV_SHORT_DATE get_future_transfer_date(const TRANSFER_OFFER *offer) const;
    TRANSFER_OFFER *find_draft_offer(const PERSON *person) const;
    // The person's contract for a transfer offer is settled.
    void contract_settled(const PERSON *person, const CONTRACT_OFFER *contract_offer);
    // A human's offer from his edit session: false, with the first broken rule's text,
    // when a figure is out of range.
    bool check_offer_terms(const TRANSFER_OFFER &offer, RAW_STRING &out) const;

    // ---- the offers' course
    // Takes a closed offer out of every list and deletes it.
    void remove_offer(TRANSFER_OFFER *offer);
    // The offer's number leaves the lists of its persons (all of them without one) and,
    // with the main person, the buying club's list.
    void unlink_offer_from_persons(TRANSFER_OFFER *offer, const PERSON *who);
    // To the parties the item's audience flags name; true when a team of the deal was sent
    // it.
    virtual bool send_offer_news(TRANSFER_OFFER *offer, TRANSFER_NEWS_ITEM &item);
    // Today's entries of the market's diary of agreed moves (yesterday's too, should a run
    // have been missed) are carried out: each move still allowed completes, one blocked
    // for either club is cancelled with the blocking reason. Answers how many entries were
    // taken off the diary.
    virtual int32_t complete_future_transfers();
    // The day an agreed offer takes effect, by its transfer date type; today when the
    // rules, contract or end date it needs are missing. Answers out.
    QV_SHORT_DATE &get_offer_completion_date(QV_SHORT_DATE &out, const TRANSFER_OFFER *offer) const;
    // The first day from today on which every player of the deal may join his new club
    // under the rules of its association.
    QV_SHORT_DATE get_next_move_date(const TRANSFER_OFFER &offer) const;

    // ---- the answers to offers
    // The offer ends as cancelled, with a news item naming the team and the reason.
    virtual void cancel_offer(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t reason,
                              const SQUAD_SELECTION_RULE *detail);
    // The holding club accepts and the personal terms follow; false for a closed offer.
    virtual bool accept_offer(TRANSFER_OFFER *offer, int32_t detail);
    // The contract offer that travels with a loan, trial, draft or first option goes to
    // the person; false when the kind has none.
    bool offer_contract_to_person(TRANSFER_OFFER *offer);
    // A human club's standing answer to an offer of kind 1 or 2 for one of its players,
    // which marks the news handled.
    virtual void apply_automatic_answer(TRANSFER_OFFER *offer, NEWS_ITEM &news);
    // The contract offers of the deal are set aside.
    virtual void withdraw_contract_offers(TRANSFER_OFFER *offer);
    // One side asks for more time: a week, unless a computer counterpart breaks off.
    virtual void delay_offer(TRANSFER_OFFER *offer, TEAM_BASE *party, int16_t reason);
    // The person turns down the contract that goes with the transfer: the main person's
    // refusal withdraws the offer, an exchanged person leaves the deal.
    void person_declines(PERSON *person, TRANSFER_OFFER *offer);
    void remove_declining_person(PERSON *person, TRANSFER_OFFER *offer);
    // The person's verdicts at his contract decision, among all the offers he weighed.
    // Accepting the terms of a move agrees them, his other talks collapse and the deal
    // goes on; accepting an offer that belongs to no move makes the contract his when it
    // renews one of his own (unless a permit is refused), and the offer goes either way.
    // A rejected offer goes.
    virtual void person_accepts_contract(PERSON *person, CONTRACT_OFFER *offer, const ARRAY<CONTRACT_OFFER *, int32_t> &all);
    void agree_transfer_terms(PERSON *person, CONTRACT_OFFER *offer, TRANSFER_OFFER *transfer,
                              const ARRAY<CONTRACT_OFFER *, int32_t> &all);
    // The person's answer to an offer that belongs to no move: to the team when a human
    // runs it, and to the humans who shortlist him.
    void send_contract_decision_news(PERSON *person, const CONTRACT_OFFER &offer, TEAM_BASE *team);
    virtual void person_rejects_contract(PERSON *person, CONTRACT_OFFER *offer, CONTRACT_OFFER *chosen,
                                         const ARRAY<CONTRACT_OFFER *, int32_t> &all, int32_t detail);
    // The player who turned the move down gains standing at home when the buyer is the
    // bigger club.
    void raise_reputation_for_refusal(const TRANSFER_OFFER *offer);
    // The person's first reaction to terms a human club offers: true when his answer (the
    // code) goes to the club and the talks go on, false, with the code, when he rejects
    // them. Terms that belong to no move are put to the human to negotiate.
    virtual bool judge_transfer_contract(PERSON *person, CONTRACT_OFFER *offer, int32_t &code);
    // Terms far from his, or talks that ran too long, may sour him on the buyer's manager
    // and club.
    void take_offence_at_terms(PERSON *person, const TRANSFER_OFFER *transfer);

    // A computer club's answer to an offer for its player: accept, reject or a counter-
    // offer. With counter_only (the offer changed during talks) a transfer is only ever
    // rejected or left as it is.
    virtual bool computer_decide_offer(TRANSFER_OFFER *offer, bool counter_only);
    bool computer_evaluate_transfer_offer(ACTUAL_PLAYER *player, TRANSFER_OFFER *offer, bool counter_only);
    bool computer_evaluate_loan_offer(ACTUAL_PLAYER *player, TRANSFER_OFFER *offer);
    // Whether the loan suits the player and both clubs; wage_share is the percentage of
    // his wage the borrower pays.
    virtual bool computer_rate_loan(TEAM_BASE *borrower, TEAM_BASE *lender, ACTUAL_PLAYER *player,
                                    const SHORTLIST_ENTRY *entry, int8_t wage_share) const;
    bool computer_evaluate_trial_offer(ACTUAL_PLAYER *player, TRANSFER_OFFER *offer);
    // The least a first option must be worth to the holding club, by the player's promise,
    // its league's standing and its finances.
    int64_t first_option_threshold(const ACTUAL_PLAYER *player, const CLUB *club, int64_t valuation) const;

    // ---- computer clubs' approaches
    // The offer a computer club makes for the person its shortlist entry stands for: its
    // number, or -1 when none is made.
    int32_t computer_setup_transfer_offer(PERSON *person, TEAM_BASE *buying_team, SHORTLIST_ENTRY *entry);
    // How likely the club is to be allowed to sign the person, 255 when it cannot; route
    // receives the way it would go for him (0 through his club, 1-3 directly) or 255.
    uint8_t computer_assess_signing(PERSON *person, TEAM_BASE *buying_team, const SHORTLIST_ENTRY *entry,
                                    uint8_t &route);
    // A direct approach to the person by the route (1 when his contract ends, 2 to a
    // contracted player, 3 to a free agent or staff) for the fee, taking effect at once or
    // on the day after his contract ends; registered, with its contract offer. Its number,
    // or -1 (nothing kept) when it could not be registered.
    int32_t computer_setup_contract_approach(PERSON *person, TEAM_BASE *buying_team, uint8_t route,
                                             const SHORTLIST_ENTRY *entry, bool at_once, int32_t fee);
    // The contract the buying team's club puts to the person with the offer, filed with the
    // contract manager; false when it has no club to offer it or the person cannot take it.
    virtual bool setup_contract_offer_for_person(TEAM_BASE *buying_team, PERSON *person, TRANSFER_OFFER *offer);
    // The move takes effect at once, or when the rules next allow it where that day lies
    // ahead for the person or for the first player given in exchange. Always true.
    bool set_transfer_date_type(TRANSFER_OFFER *offer) const;
    // What a computer club bids for a member of staff whose record is a player's: at least
    // 0, or -1 when it will not bid. The bid's share of his value (0-127 per cent) goes to
    // the entry.
    int32_t computer_get_staff_approach_fee(const TRANSFER_OFFER *offer, SHORTLIST_ENTRY *entry) const;
    // Once every person has agreed and no work permit is awaited: the clubs run by the
    // computer confirm at once, or the deal is cancelled when it may not go ahead; a human
    // club is asked. False while the deal still waits for its persons or permits.
    virtual bool process_agreed_offer(TRANSFER_OFFER *offer);
    // An accepted first option: cancelled when the move is blocked for the buying team;
    // otherwise the holding club keeps the option, its price is paid and the offer is done.
    // True when the option was recorded.
    virtual bool record_first_option(TRANSFER_OFFER *offer);
    // 0 when the team may complete the move, else 1 (2 for an existing first option) with
    // the reason and the limit that stands in the way. The buying club of a star target
    // borrows for the deal the first time it is asked. Money, squad limits and rules are
    // judged only on the day the move takes effect.
    virtual uint8_t is_offer_blocked(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t &out_reason,
                                     SQUAD_SELECTION_RULE *out_detail);
    // Whether the buying club has the money for the deal, a tenth of leeway allowed.
    bool can_buyer_afford(TRANSFER_OFFER *offer);
    // False, with the first broken limit, when the move breaks a squad-composition limit
    // of the team's club's running league.
    bool check_squad_limits(TRANSFER_OFFER *offer, TEAM_BASE *team, SQUAD_SELECTION_RULE *out_detail);
    // The same test for one player leaving and one joining the team's club (either absent).
    bool check_squad_limits_for_move(const TEAM_BASE *team, const PLAYER *leaving, const PLAYER *joining,
                                     SQUAD_SELECTION_RULE *out_detail) const;
    // ---- drafts
    // Whether the team's club holds the pick whose turn it is in a current draft and may
    // use it for the person: the league holds his rights and he has no open offers. Each
    // output given receives the pick's competition, group, round and place.
    virtual bool find_draft_pick(const TEAM_BASE *team, const PERSON *person, COMP **out_comp, uint8_t *out_group,
                                 uint8_t *out_round, uint8_t *out_position) const;
    // False when an open league swap of the club for another person, or another open or
    // committed transfer-offer session of the club's human manager, already gives the
    // pick away.
    virtual bool is_draft_pick_free(const CLUB_DRAFT_PICK &pick, const CLUB *club, const PERSON *person) const;
    // The club passes in the current draft, unless it has passed already.
    void record_draft_pass(CLUB *club);
    // The first of the current drafts, or none.
    CURRENT_TRANSFER_DRAFT *get_current_draft() const { return current_draft(); }
    // Makes the picks of the current draft: the computer's clubs, and humans without a
    // draft list, always; a human with one only for_everybody, else the picking waits for
    // him. Without until_done one pick is made. False when there is no draft, when it
    // waits or runs to its end, or when no edit session could be made for the pick.
    bool make_draft_picks(bool until_done, bool for_everybody);
    // The allocation day: the league body's sides of the draft's group are emptied and
    // refilled from the players of the league's nation.
    void allocate_draft_players(const TRANSFER_DRAFT_RULE &info);
    // The draft day: the draft opens with the players of the league body's sides as its
    // candidates; with more than one, the league's human managers get the list and the
    // news, and the game stops for them.
    void open_draft_day(const TRANSFER_DRAFT_RULE &info);
    // Carries out an agreed move of any kind; the offer ends completed and is looked at
    // once more, and removed, ten days later.
    virtual void complete_transfer(TRANSFER_OFFER *offer);
    // Whether the team may put the player into an offer to the receiving team.
    bool can_offer_player_in_exchange(const TEAM_BASE *offering_team, const PERSON *player,
                                      const TEAM_BASE *receiving_team) const;
    // Whether the team (none: any) may make an offer of the type (an offer kind code) for
    // the person.
    virtual bool can_make_offer(const TEAM_BASE *team, const PERSON *person, uint8_t type) const;
    // True when the person may not move to the team at all, with the reason code (1-6) in
    // the byte when one is given; false with 0. Without a person or team: false, the byte
    // untouched.
    bool is_move_blocked(const PERSON *person, const TEAM_BASE *team, uint8_t *out_reason) const;

    // An offer whose moment has come moves on by its state; a closed one is removed.
    virtual void process_due_offer(TRANSFER_OFFER *offer);
    // What the clock hands on. The offer's own processing, the decision on a permit, the
    // day's completions and drafts, the money between clubs, the deadline news and the
    // year's close each belong to their part of the market; until it is there each does
    // nothing.
    virtual void decide_work_permit(WORK_PERMIT_DECISION_DATE *decision);
    // Today's allocation and draft days of the calendar.
    virtual void process_draft_days();
    // Money between clubs for the person, by the payment kinds of transfer_payments: the
    // payer's and payee's books (each when it has finances; nothing with no_money), then
    // the share of a former club the payee owes on the person's next sale. last marks
    // the final instalment.
    virtual void pay_transfer_money(int32_t amount, CLUB *payer, CLUB *payee, PERSON *person, uint8_t kind,
                                    TRANSFER_OFFER *offer, bool last, bool no_money);
    // Every remaining pick is made, the league's humans lose their draft lists, and the
    // draft's clubs get their picks for next year.
    virtual void finish_draft(CURRENT_TRANSFER_DRAFT *draft);
    // The window news of yesterday's deadlines, today's and next week's, and the offers
    // that missed yesterday's deadline are cancelled. With a date only the calendar is
    // walked: nothing is sent or touched.
    virtual void process_deadlines(const QV_SHORT_DATE *date);
    // The offers that can no longer go through after the deadline day are cancelled.
    void block_offers_at_deadline(const TRANSFER_DEADLINE_DAY &day, const TRANSFER_WINDOW &window);
    // An open offer a deadline day stops: one for a player under contract that takes effect
    // at once, made by a club the day's rules govern or given in part exchange to one.
    bool is_stopped_by_deadline(const TRANSFER_OFFER &offer, const TRANSFER_DEADLINE_DAY &day) const;
    // A deadline of yesterday stops the offer, whether or not today's work has cancelled
    // it yet.
    bool is_past_deadline(const TRANSFER_OFFER &offer) const;
    // The offer closes as cancelled by a deadline: its contract offers withdrawn, looked at
    // again in ten days, with the news.
    void cancel_at_deadline(TRANSFER_OFFER *offer);
    // The moves older than 52 weeks go to their years' history files, earlier years first;
    // a file that cannot be opened keeps them all in memory for the next run.
    virtual void close_transfer_year();
    // The buying side gives up the offer: it closes as withdrawn and is looked at again in
    // ten days, its contract offers set aside; with_news tells both sides, with the reason.
    virtual void send_offer_rejected_news(TRANSFER_OFFER *offer, uint8_t reason, bool with_news);
    // The lowest fee that binds the holding club for the person and the buying team, with
    // where it comes from; false when none does (amount -1, source 255). A first option
    // that has run out is deleted on the way.
    virtual bool get_minimum_fee(const PERSON *person, const TEAM_BASE *buying_team, uint8_t &source,
                                 int32_t &amount) const;
    // The person holds a league contract with the league body of the team's league.
    bool is_same_league_body(const PERSON *person, const TEAM_BASE *team) const;
    // An actual player with no move agreed for a later date and no league contract.
    bool is_transferable_player(const PERSON *person) const;
    // False for a league body and for a club whose league keeps its players' contracts.
    bool league_allows_moves(const CLUB *club) const;
    // One of his rights entries names a team of a draft group.
    bool has_league_rights(const PERSON *person) const;
    // His holding club has a linked club that could take him.
    bool has_linked_club(const PERSON *person) const;
    // Fills a human's offer form for the person and the form's buying team.
    void setup_offer_form(TRANSFER_OFFER_STATE &state, TRANSFER_OFFER_INFO &form, bool with_linked_clubs) const;
    // The buying team's rules fill the form's options.
    void apply_rules_to_offer_form(TRANSFER_OFFER_INFO &form) const;
    // At the start of a game, in the associations whose rules say so, every player's
    // release clause is five times his value.
    void add_release_clauses();

    // Whether the person needs a work permit to play for the side under the rules of the
    // side's nation.
    virtual bool needs_work_permit(const PERSON *person, const TEAM_BASE *side) const;
    // 1 when he meets the criterion of the rules' permit test for the side, else 0 (and 0
    // without rules).
    virtual uint8_t meets_work_permit_test(const PERSON *person, const TEAM_BASE *side, uint8_t test) const;
    // When a decision on the test would be given for the side, with the test's terms;
    // false, out untouched, without rules or such a test.
    virtual bool get_work_permit_decision_date(const TEAM_BASE *side, WORK_PERMIT_APPLICATION &out,
                                               uint8_t test) const;
    // Whether the person comes from outside the nation's bloc: the nation's bloc is of the
    // kind the permit rules test and each of his nationalities lies in a bloc of another
    // kind. False whenever one of those nations lies in no bloc.
    bool is_foreign_to_bloc(const PERSON *person, const NATION *nation) const;
    // Both nations are given and among the five whose young players carry compensation.
    static bool are_both_in_compensation_group(const NATION *a, const NATION *b);

    // The rules of the side's nation's rule group, else the market's own; none before the
    // market is set up.
    const TRANSFER_RULES *get_rules_for_team(const TEAM_BASE *side) const;
    const TRANSFER_RULES *get_default_rules() const { return default_rules; }

    // The work permits, in order of the holders' person indices; each holder carries the
    // person flag 0x04. The place of the person's permit, -1 when he has none.
    int32_t find_work_permit(const PERSON *person) const;
    const DEL_STEP_ARRAY<WORK_PERMIT *, int32_t, 30> &get_work_permits() const { return work_permits; }
    // Takes the permit over and puts it in its place by person index; the holder carries
    // the flag from then on. His permit goes, and the flag with it.
    void add_work_permit(WORK_PERMIT *permit, PERSON *holder);
    void remove_work_permit(PERSON *person);
    // Fills the permit bits of the contract offer from the rules of its club's nation.
    void check_work_permit_need(const PERSON *person, CONTRACT_OFFER &contract_offer) const;

    // The release itself: the history line, the compensation paid by the club, and the
    // person leaving the club's sides, contract and records. Nothing for a player on loan.
    virtual void complete_release(PERSON *person, CLUB *club, int32_t compensation);
    // The computer answers the offer for the holding club; the offer's state then tells
    // the answer. This one leaves the offer unanswered.
    virtual void answer_offer_for_club(TRANSFER_OFFER *offer) {}
    // The person's contract talks in the deal end: the main player's refusal withdraws the
    // offer, an exchanged player leaves the deal.
    virtual void end_contract_talks(TRANSFER_OFFER *offer, PERSON *person) { person_declines(person, offer); }
    // The computer makes the buying club's contract offer to the person.
    virtual void offer_contract_for_club(TRANSFER_OFFER *offer, PERSON *person) {}

    // The answers to agreed deals and the questions the news asks of the market. Each
    // belongs to the part of the market that confirms, delays, cancels and completes
    // deals, settles work permits and carries out contract decisions.
    // The holding side rejects the offer for the reason; the offer stays 25 days.
    virtual void reject_offer(TRANSFER_OFFER *offer, int16_t reason);
    // The side confirms the agreed deal; once both have, the move is carried out now or
    // put in the diary for its date.
    virtual void confirm_offer(TRANSFER_OFFER *offer, TEAM_BASE *confirming_team);
    // True, with the reason and the blocking rule, when the side cannot complete the deal.
    virtual bool check_deal_blocked(TRANSFER_OFFER *offer, TEAM_BASE *team, int16_t &reason,
                                    SQUAD_SELECTION_RULE &rule)
    {
        return is_offer_blocked(offer, team, reason, &rule) != 0;
    }
    // The move to the team's club waits for a permit under the test (1 an appeal): true
    // while it waits, whether or not an application was made now; false when no permit is
    // needed, it is granted, or the club has made him no contract offer.
    virtual bool apply_for_work_permit(PERSON *person, TEAM_BASE *team, TRANSFER_OFFER *offer, uint8_t test);
    // The human does not appeal: the person drops out of the deal after his permit was
    // refused.
    virtual void accept_work_permit_refusal(PERSON *person, TEAM_BASE *team, TRANSFER_OFFER *offer,
                                            CONTRACT_OFFER *contract_offer);
    // The person's club releases him on a free transfer, paying what his contract still
    // owes, unless he may not go now or its board vetoes it.
    virtual void release_on_free_transfer(PERSON *person);
    // Whether the club may end the person's loan: the borrower may; the lender only when
    // the loan lets it recall him. False while the human already has the ending queued.
    bool can_terminate_loan(PERSON *person, const TEAM_CONTAINER *club, HUMAN_NON_PLAYER *human) const;
    // The loan ends at once, the club named as ending it; false when it may not.
    bool terminate_loan(PERSON *person, TEAM_CONTAINER *club);

    // ---- computer clubs' loans, enquiries, first options, sales and counter-offer answers
    // The buyer's answer to the holding club's counter-offer (recheck_only: the offer's own
    // terms changed, and only a buyer that no longer wants the person answers): a renewed
    // bid on the counter terms that the holding club may not counter again, or the buyer
    // withdraws.
    virtual void computer_answer_counter_offer(TRANSFER_OFFER *offer, bool recheck_only);
    // The loan offer a computer club makes for the player: its number, or -1. The entry's
    // loan_state records the length asked for; the wage share is the least the player's
    // club will take, up to what the buyer can pay.
    int32_t computer_setup_loan_offer(PERSON *person, TEAM_BASE *buying_team, SHORTLIST_ENTRY *entry);
    // A club's enquiry about the player: its number, or -1.
    int32_t computer_setup_enquiry(PERSON *person, TEAM_BASE *buying_team, SHORTLIST_ENTRY *entry);
    // A first option on the player at a third of the price his club would sell him for:
    // its number, or -1 when that is not above the entry's max_fee.
    int32_t computer_setup_first_option_offer(PERSON *person, TEAM_BASE *buying_team, SHORTLIST_ENTRY *entry);
    // The person's club offers him to the clubs at his default fee, unless a move of his
    // has completed already.
    void computer_offer_player_to_clubs(PERSON *person, const ARRAY<CLUB *, int32_t> &clubs);
    // How likely the player is to be lent to the team, 255 when he cannot be borrowed.
    uint8_t computer_assess_loan(PERSON *person, TEAM_BASE *team);

    // ---- contract talks
    // The contract rules of the team's nation (or the market's own) fill the form's
    // lengths, length rule and terms.
    void fill_contract_rules(CONTRACT_OFFER_CONTEXT &context) const;
    // Whether the team may approach the person whose contract runs out, the route (1),
    // the end date and the compensation due for a young player.
    virtual bool can_approach_for_free_transfer(PERSON *person, const TEAM_BASE *team, uint8_t &route,
                                                QV_SHORT_DATE &end_date, int32_t &compensation) const;
    // Whether the team may sign the person now, by which route, for what fee and from
    // when: route 2 for a contracted player, 3 for a free agent or staff.
    virtual bool get_approach_terms(PERSON *person, const TEAM_BASE *team, uint8_t &route, int32_t &fee,
                                    QV_SHORT_DATE &date) const;
    // The personal terms of a transfer are put to the person; the contract offer stays
    // the caller's. This one decides nothing for the deal, so nothing follows.
    virtual void submit_transfer_contract(PERSON *person, TRANSFER_OFFER *offer, const CONTRACT_OFFER *contract)
    {
    }
    // Whether the person may be released now: never a player on loan or a person with
    // offers open; otherwise when the age does not count or he is over 23.
    virtual bool can_release(PERSON *person, HUMAN_NON_PLAYER *human, bool ignore_age) const;
    // A human's own answer to a contract offered him, given on its news or, when he lets
    // the answer time run out, the refusal it closes with: his verdict as any person's, the
    // offer his only one weighed. A refusal ends the move it belongs to, which frees the
    // club's slot for its next man.
    virtual void accept_contract_offer(PERSON *person, CONTRACT_OFFER *offer);
    virtual void reject_contract_offer(PERSON *person, CONTRACT_OFFER *offer);

    // ---- completing a transfer
    // The fee, the part-exchange values, the add-on clauses and the instalments of the
    // offer, to and from the club that holds the person's contract; nothing without one.
    void settle_transfer_payments(TRANSFER_OFFER *offer);
    // One person (the main person or a part-exchange player) leaves his team and joins the
    // new one with the contract he agreed.
    void move_person(PERSON *person, TEAM_BASE *new_team, TRANSFER_OFFER *offer);
    // The loan and trial path: the person joins the team with the offer's job and contract.
    void move_person_on_loan(PERSON *person, TEAM_BASE *new_team, TRANSFER_OFFER *offer);
    // The first option is taken up: the buying club's contract goes to the person and the
    // option's fee is paid.
    void take_up_first_option(TRANSFER_OFFER *offer);
    // A line of the year's transfer history; without an offer the move is a release.
    void record_past_transfer(PERSON *person, TEAM_BASE *new_team, TEAM_BASE *old_team,
                              TRANSFER_OFFER *offer);
    // A league swap's draft picks change clubs.
    void transfer_swap_allocations(TRANSFER_OFFER *offer);
    // The rights a club keeps on a player it sells: to buy him back at a figure, and a
    // share of his next sale.
    void add_buy_back_info(TRANSFER_OFFER *offer);
    void add_next_sale_percentage_info(TRANSFER_OFFER *offer);
    // A loan or trial ends and the player goes back to his own club; with send_news both
    // clubs hear of it, naming the team that ended it early (none when it ran its course).
    virtual void end_loan(PERSON *person, CONTRACT *loan_contract, bool send_news, TEAM_BASE *ended_by);
    // The person's work permit follows him to the new team: kept, moved to the team's
    // nation, made or dropped as the team's rules ask.
    virtual void update_work_permit(PERSON *person, TEAM_BASE *new_team);
    // The completed moves not yet written to their year's history file.
    const DEL_STEP_ARRAY<PAST_TRANSFER *, int32_t, 50> &get_past_transfers() const { return past_transfers; }
    DEL_STEP_ARRAY<PAST_TRANSFER *, int32_t, 50> &get_past_transfers() { return past_transfers; }

    // ---- the transfer history
    // The requester's answer, sorted by the question's order: the one kept while the
    // question and the game's quarter-hour are the same, else a new one. Owned by the
    // requester's entry and valid until he asks again; none when no list could be made.
    PAST_TRANSFER_LIST *get_transfer_history(const PAST_TRANSFER_QUESTION &question);
    // Copies of the moves of the months asked (0-11) that involve a team of the nation
    // (none: any) and pass the job filter: this year's list first, then the years' files
    // in order. Only the years the game has played are looked for. The caller owns the
    // list.
    PAST_TRANSFER_LIST *read_transfer_history(uint8_t first_month, uint16_t first_year, uint8_t last_month,
                                              uint16_t last_year, const NATION *nation, uint8_t job_filter);

    // The market's state, which the parts of the market read and change directly.
    OFFER_TABLE &get_offers() { return offers; }
    OFFER_TABLE &get_negotiation_offers() { return negotiation_offers; }
    DEL_STEP_ARRAY<FUTURE_TRANSFER *, int32_t, 50> &get_future_transfers() { return future_transfers; }
    DEL_STEP_ARRAY<TRANSFER_DEADLINE_DAY *, int16_t, 50> &get_deadline_days() { return deadline_days; }
    LINKED_LIST<PENDING_INSTALLMENT> &get_instalments() { return instalments; }
    DEL_STEP_ARRAY<WORK_PERMIT_DECISION_DATE *, int16_t, 30> &get_work_permit_decisions()
    {
        return work_permit_decisions;
    }
    DEL_ARRAY<CURRENT_TRANSFER_DRAFT *, int8_t> &get_current_drafts() { return current_drafts; }
    // The first draft on the list, or none.
    CURRENT_TRANSFER_DRAFT *current_draft() const
    {
        return current_drafts.get_count() > 0 ? current_drafts.get(0) : nullptr;
    }
    const OFFER_RING_SLOT &get_ring_slot(int32_t slot) const { return pending_offer_ring[slot]; }
    // The payments of today and yesterday, oldest first, for the checks of a run.
    const std::vector<TRANSFER_PAYMENT_NOTE> &get_payment_notes() const { return payment_notes; }
    uint8_t get_ring_position() const { return ring_position; }
    void set_ring_position(uint8_t value) { ring_position = static_cast<uint8_t>(value % ring_size); }
    const QV_SHORT_DATE &get_last_day() const { return last_day; }
    void set_last_day(const QV_SHORT_DATE &value) { last_day = value; }
    const STEP_ARRAY<TRANSFER_OFFER *, int32_t, 100> &get_todays_offers() const { return todays_offers; }
    int32_t get_next_todays_offer() const { return next_todays_offer; }
    int32_t get_next_offer_serial() const { return next_offer_serial; }
    // The market's generator, made afresh from the game's seed on the first draw of each
    // tick, so that a loaded game draws what the unbroken game draws.
    RANDOM &get_random();

protected:
    // A draw of 0 to n - 1 from the market's generator.
    virtual int32_t draw_random(int32_t n) { return get_random().get_number(n); }
    // The year's history file in the game's temporary folder, in the file stream's mode.
    virtual bool open_history_file(FILE_STREAM &file, uint16_t year, int32_t mode);
    // The game stops at the current time for the humans of an opened draft.
    virtual void stop_game_for_draft();

private:
    // Empties what a saved game's "transfer_man" holds: every list but the calendar.
    void clear_saved_lists();
    void start_new_day(const QV_SHORT_DATE &today);
    void process_due_offers(const QV_DATE &now);
    void process_work_permit_decisions(int16_t time_code, const QV_DATE &now);
    void pay_instalments();
    void finish_drafts();
    void remove_person_from_market(PERSON *person);
    // The steps of one played match for one side, and one clause of a player in it.
    void count_side_permits(const MATCH_STATS &stats, int32_t side, bool full_international);
    bool advance_appearance_clause(PERSON *player, APPEARANCE_MONEY_INFO &clause, bool full_international,
                                   CLUB &employer, uint8_t goals);
    // The news of the entries of the calendar on the day.
    void send_deadline_news(const QV_SHORT_DATE &day, bool week_ahead, bool send);
    // The rules the entry of the calendar was made from.
    const TRANSFER_RULES *get_day_rules(const TRANSFER_DEADLINE_DAY &day) const;
    // The rule set's entries of the calendar made again, unsorted, in the places its old
    // entries leave.
    void lay_out_deadline_days(const TRANSFER_RULES &rules);
    bool load_lists(FILE_STREAM &file, int32_t version);
    // Sorts today's offers from the entry given to the last by the due order.
    void sort_todays_offers(int32_t from);

    OFFER_TABLE offers;
    OFFER_TABLE negotiation_offers;
    DEL_STEP_ARRAY<PAST_TRANSFER *, int32_t, 50> past_transfers;
    DEL_STEP_ARRAY<FUTURE_TRANSFER *, int32_t, 50> future_transfers;
    uint8_t future_transfers_unsorted = 0;
    DEL_STEP_ARRAY<TRANSFER_DEADLINE_DAY *, int16_t, 50> deadline_days;
    LINKED_LIST<PENDING_INSTALLMENT> instalments;
    int32_t next_offer_serial = 1;
    OFFER_RING_SLOT pending_offer_ring[ring_size];
    uint8_t ring_position = 0;
    QV_SHORT_DATE last_day;
    // Points into offers; emptied at each new day.
    STEP_ARRAY<TRANSFER_OFFER *, int32_t, 100> todays_offers;
    int32_t next_todays_offer = 0;
    // The entry of today's offers being processed, -1 between offers.
    int32_t processing_offer = -1;
    TRANSFER_RULES *default_rules = nullptr;
    DEL_STEP_ARRAY<WORK_PERMIT_DECISION_DATE *, int16_t, 30> work_permit_decisions;
    DEL_ARRAY<CURRENT_TRANSFER_DRAFT *, int8_t> current_drafts;
    DEL_STEP_ARRAY<WORK_PERMIT *, int32_t, 30> work_permits;
    DEL_STEP_ARRAY<CLIENT_PAST_TRANSFERS *, int16_t, 50> history_queries;
    std::vector<TRANSFER_PAYMENT_NOTE> payment_notes;
    int64_t payment_note_serial = 0;
    RANDOM random;
    // Whether random has been made afresh on this tick.
    bool random_fresh = false;
};

// The transfer manager, or none while it does not exist.
TRANSFER_MANAGER *get_transfer_manager();

// Whether a club's squad still keeps every squad-composition limit once the leaving
// players' values are taken off its totals and the joining players' added. Only the limits
// a moving player counts under are judged; a limit that must not change is broken by any
// move under it. The first limit broken goes to out_detail.
bool squad_limits_hold(const SQUAD_SELECTION_RULES &rules, const SQUAD_SELECTION_PLAYER_VALUES &current,
                       const std::vector<SQUAD_SELECTION_PLAYER_VALUES> &leaving,
                       const std::vector<SQUAD_SELECTION_PLAYER_VALUES> &joining, SQUAD_SELECTION_RULE *out_detail);

// How a person answers the contract offered with a transfer in the round of talks (1-3;
// any other round has no answer), given his ratio of value offered to the margin he sees
// and the margin itself: the code his answer carries, and true when he sends it.
bool classify_contract_offer(int32_t round, float ratio, int32_t margin, int32_t &out_code);

// What the person's club contract still owes: weekly wage x days left / 7, at most the
// largest 32-bit amount; 0 without a contract, or with 3,000 days or more left.
int32_t get_remaining_wages(const PERSON *person);

// The words a club gives for refusing a move, by the refusal code of the offer's news;
// false, out untouched, for a code without words.
bool get_refusal_reason_text(int32_t code, RAW_STRING &out);

// The current option when the mask allows it, 0 when it allows none, else its lowest bit.
uint16_t choose_allowed_option(uint16_t current, uint16_t allowed_mask);
