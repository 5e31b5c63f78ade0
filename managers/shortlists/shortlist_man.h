// Process 13: every computer club's shortlist of players and staff, the world's persons
// sorted into position pools for the searches, and the clubs' interest in persons. The
// clubs are worked through a slice at a time on the clock's ticks, in a shuffled order,
// and one seventh of them have their players revalued each day. The state is saved as
// "shortlist_man" in a saved game.
#pragma once

#include "foundation/qv_date.h"
#include "foundation/random.h"
#include "kernel/process.h"
#include "managers/shortlists/club_shortlist.h"

#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

class ACTUAL_NON_PLAYER;
class ACTUAL_PERSON;
class CLUB;
class DATABASE_TABLE;
class FOLDER;
class GAME;
class MESSAGE;
class NATION;
class NON_PLAYER;
class PERSON;
class PLAYER;
class QV_DATE;
template <class T, class I> class ARRAY;
class TEAM;
class TEAM_BASE;
class TEAM_CONTAINER;
class TRANSFER_OFFER;

// The flags of a squad review.
namespace squad_review_flags {
constexpr uint8_t every_caller = 0x01;
constexpr uint8_t no_fit_minimum = 0x02;
constexpr uint8_t low_fit_minimum = 0x04;
constexpr uint8_t update = 0x10;
constexpr uint8_t assignment_only = 0x20;
constexpr uint8_t skip_assignment = 0x40;
constexpr uint8_t rebuild_template = 0x80;
// The review the other managers ask for when a club's people change: no fit minimum.
constexpr uint8_t outside_review = update | no_fit_minimum;
} // namespace squad_review_flags

// The staff a club of a reputation looks to hold.
struct STAFF_QUOTAS
{
    int32_t managers = 1;
    int32_t assistants = 1;
    int32_t coaches = 1;
    int32_t physios = 1;
    int32_t scouts = 1;
    bool operator==(const STAFF_QUOTAS &) const = default;
};

namespace shortlist_pools {
// Fifteen playing positions and the staff.
constexpr int32_t count = 16;
constexpr int32_t staff = 15;
} // namespace shortlist_pools

class SHORTLIST_MAN : public PROCESS
{
public:
    // The version byte written after the window and the band counter: from version 2 the
    // clubs marked for a review and the persons' counts of interested clubs follow it, from
    // version 3 the approaches for managers' posts.
    static constexpr uint8_t file_extension_version = 3;
    // A club's approach to a man for its manager's post, and whether it came to nothing
    // (he, or his club, said no), or the club's parting with its manager (it sacked him, or
    // he resigned): no approach, but the club asks him no more than one who said no. Each
    // is remembered for a season: 365 days.
    struct STAFF_APPROACH
    {
        static constexpr uint8_t asked = 0;
        static constexpr uint8_t said_no = 1;
        static constexpr uint8_t parted = 2;
        int32_t person = -1;
        int32_t club = -1;
        uint8_t refused = asked;
        QV_SHORT_DATE date;
        bool operator==(const STAFF_APPROACH &other) const
        {
            return person == other.person && club == other.club && refused == other.refused &&
                   date.get_value() == other.date.get_value();
        }
    };
    static constexpr int16_t approach_memory_days = 365;
    // Nobody is approached for a manager's post more often than this in a season.
    static constexpr int32_t most_manager_approaches = 3;
    // Clock ticks in a day: the window's step spreads the clubs over them.
    static constexpr int32_t ticks_per_day = 73;
    // A member of staff at a club is approached only this many days after he joined it.
    static constexpr int16_t min_days_before_approach = 150;
    // The visits a club without a manager waits between looks for one.
    static constexpr int16_t empty_manager_wait = 2;
    // The first window after start-up.
    static constexpr int32_t first_window_end = 30;
    static constexpr int32_t revaluation_bands = 7;

    SHORTLIST_MAN();
    ~SHORTLIST_MAN() override;

    // The start-up set-up: the world's tables and the transfer and game processes must be
    // there; the first window is 0 to 30.
    void setup() override;
    // Drops the shortlists, the pools (their sizes too) and the shuffled clubs; the window
    // and the transfers flag keep their values.
    void clear() override;
    int32_t tick() override { return tick_results::go_on; }
    // Clock ticks while a game is in progress: the next slice of clubs, and on a new day
    // the day's band of revaluations.
    void receive_process_event(int32_t kind, MESSAGE *message) override;

    // The new game's set-up, with the game's "Enable transfers" preference.
    void setup(bool transfers_enabled);
    // Replaces everything from the saved game's file; false, with a warning when the file
    // does not open, when it cannot be read whole or names what the world does not hold.
    bool load(const FOLDER &folder);
    // False, after a warning, when the file cannot be made; false too when a write fails.
    bool save(const FOLDER &folder) const;

    // Sorts every person who is neither virtual nor retired into the pools he qualifies for.
    void initialise_shortlist_players();
    // The pool that serves a slot's position flags.
    static int32_t position_pool_of(uint16_t flags);
    // Every how many days each club is visited at the date: 1 to 3 in the busy weeks of
    // every summer (6 June to 31 August) and January, else 5.
    static int32_t get_shortlist_pace(const QV_DATE &date);
    // The clubs of the present window, then the next window.
    void process_shortlist_window();
    // The players of the day's band of clubs get their values afresh.
    void revalue_players_daily();
    // One shortlist record per club of the club table, each laid out for the club's size
    // and reviewed in two passes: the squad first, then the budgets and searches.
    void build_club_requirements();
    // One club's turn on the clock (shortlist_pursuit.cpp): a club marked for a review
    // has only that; otherwise each slot counts down, and one whose time has come bids
    // for or borrows its target, approaches a member of staff or looks again. A club that
    // keeps no list, or one of players only, and now plays in a league the game plays is
    // given the full one and reviewed, and has only that. Nothing for a club without a
    // first team or whose first team a human runs.
    virtual void process_club(CLUB *club);
    // The club goes after the slot's player: it drops a target who cannot or will not
    // come, or bids for him or asks to borrow him.
    void pursue_player_target(SHORTLIST_ENTRY &entry, CLUB *club);
    // The club goes after the slot's member of staff; for the manager's post the best man
    // it can have, or its caretaker when he is good enough for a club of its standing.
    void pursue_staff_target(SHORTLIST_ENTRY &entry, CLUB *club);
    // Whether a caretaker of the level may keep the job at the club: the bigger the club,
    // the better he must be.
    static bool is_caretaker_good_enough(const CLUB *club, int32_t level);

    // Re-reviews one club's needs, leaving the person out of its squad; the other managers
    // pass `squad_review_flags::outside_review` and offer key -1. Nothing for a club that keeps no shortlist.
    virtual void update_club_requirements(int32_t club_index, PERSON *excluded, uint8_t flags, int32_t offer_key);

    // Club requirements and the squad review (club_requirements.cpp).
    // One club's review while the game is made (pass 0 the squad, pass 1 the budgets and
    // searches); a club whose review fails keeps no shortlist.
    void review_club_at_start(int32_t club_index, TEAM *first_team, int32_t pass);
    // A club's list is sized when the game is made, and a club outside the leagues then
    // keeps none or one of players only; one brought up since into a league the game plays
    // has its posts to fill like any other league club. Lays its full list out and reviews
    // it (the flags as an update's) when it keeps none, or one of players only with no
    // slot waiting on an offer, and now plays in such a league; true when it has one. A
    // review without a judge leaves it without, as at the start.
    bool open_club_shortlist(CLUB &club, TEAM &first, uint8_t flags);
    // Every slot not waiting on an open offer (other than the offer of the key) lets its
    // target go.
    void reset_club_targets(CLUB_SHORTLIST &shortlist, int32_t offer_key);
    // Lays the slots out for the list's count and formation.
    static void fill_requirement_template(CLUB_SHORTLIST &shortlist);
    // The squad review (squad_review_flags); false without the club or its judge.
    bool review_club_squad(CLUB_SHORTLIST &shortlist, TEAM *team, uint8_t flags, PERSON *excluded);
    // Moves the player to the side of the club that suits his age; nothing at a club a
    // human manages.
    static void place_player_in_team(PERSON *player, CLUB *club, TEAM *preferred);
    // Shares what is left of the budget among the player slots from first on that have no
    // target; answers the total given.
    int32_t share_transfer_budget(CLUB_SHORTLIST &shortlist, int32_t budget, int32_t first);
    void share_staff_budget(CLUB_SHORTLIST &shortlist, int32_t budget);
    static STAFF_QUOTAS get_staff_quotas(int32_t team_reputation);
    // 4 the slot is filled well above its wage level, 0 about right, 1 or 2 short of it.
    static uint8_t get_need_level(const SHORTLIST_ENTRY &entry);
    // A human manager takes the club on the game's first day: its players get squad
    // statuses that the computer's review would otherwise have given them.
    static void assign_initial_squad_statuses(CLUB *club);

    // Target searches (target_searches.cpp).
    // A squad review of the side opens the record its searches share (see REVIEW_WALKS)
    // and closes it at its end.
    void open_review_walks(const TEAM *team);
    void close_review_walks();
    // The new game's second pass opens the record of what the tests no club changes found
    // (see SHARED_VERDICTS); an offer made, a sale tried or a squad assigned closes it.
    void open_shared_verdicts();
    void close_shared_verdicts();
    // A transfer target for a player slot; score gets the winner's rating when asked.
    virtual void get_playing_staff_for_position(TEAM *team, SHORTLIST_ENTRY &entry, const PERSON *excluded,
                                                int32_t minimum_fit, bool no_fee_limit, int32_t *score);
    // A loan target for a player slot; loan_kind gets 0 (no search), 1 or 2.
    virtual void get_playing_staff_for_position_loan(TEAM *team, uint8_t &loan_kind, SHORTLIST_ENTRY &entry,
                                                     const PERSON *excluded, int32_t *score);
    // A member of staff for the job; target gets him, or -1.
    virtual void find_staff_for_role(TEAM *team, uint8_t job, int32_t max_fee, int32_t &target,
                                     const PERSON *excluded);
    // The human manager the club would like best above best_rating (which then holds his
    // rating); none when no one beats it.
    NON_PLAYER *find_available_manager(int32_t &best_rating, NON_PLAYER *judge, TEAM *team);
    // The next visit of a slot: days_to_move and days_to_close may each be no_days.
    void reschedule_entry(SHORTLIST_ENTRY &entry, const CLUB &club, int32_t days_to_move, int32_t days_to_close);
    static constexpr int32_t no_days = INT32_MIN;
    // The most days between two visits of a club (the pace outside the windows).
    static constexpr int32_t slowest_pace = 5;
    // The visits a slot waits so that its look falls within the days given.
    static int16_t visits_within(int32_t days);
    // A club short of money offers its best player for sale (shortlist_buyers.cpp).
    virtual void try_to_sell_top_player_to_raise_funds(TEAM *team);
    // The cover of a staff slot; -10000 without the club's judge.
    int32_t rate_staff_slot(TEAM *team, SHORTLIST_ENTRY &entry, uint8_t size_class);
    // The most a club pays for a player of the position and age (the status is not used).
    static int32_t get_fee_ceiling(const PLAYER *player, uint8_t squad_status, uint16_t position_flags);
    // The least that ceiling is for any player: a price at or below it is never over it,
    // and a search asks for the ceiling, whose player's club it reads, only above it.
    static constexpr int32_t least_fee_ceiling = 1000000;

    // Interest queries and reactions (shortlist_interest.cpp).
    // The club's first slot whose holder or target is the person; none when the club is
    // outside the table or keeps no slots.
    virtual SHORTLIST_ENTRY *find_shortlist_entry(const TEAM_CONTAINER *club, const PERSON *person) const;
    // The squad status the team's club would give the person: its slot's status when he
    // holds and is wanted for it, else a judgement of him at the club or from outside it.
    uint8_t get_expected_squad_status(const TEAM_BASE *team, PERSON *person) const;
    // Whether the manager keeps a shortlist record for the club.
    virtual bool has_club_record(const CLUB *club) const;
    // Only asked when at least two clubs shortlist him: whether one that holds him in a
    // slot has the team as its first team.
    bool is_team_interested_in_person(const PERSON *person, const TEAM_BASE *team) const;
    // Among the first teams of the clubs that hold him in a slot (only asked when two or
    // more shortlist him), the one of highest reputation other than the excluded ones; with
    // the flag, only teams of the first excluded team's nation.
    TEAM_BASE *get_best_interested_team_excluding(const PERSON *person, const TEAM_BASE *excluded,
                                                  bool same_nation_only) const;
    TEAM_BASE *get_best_interested_team_excluding(const PERSON *person, const TEAM_BASE *excluded,
                                                  const TEAM_BASE *second_excluded, bool same_nation_only) const;
    // The club shortlists the person (both sides of the interest), unsettling a player
    // whose club is much smaller; nothing for a human-managed club or his own club.
    void add_shortlisted_person(PERSON *person, CLUB *club);
    // The club no longer wants him; false without an actual person or a club.
    bool remove_shortlisted_staff(PERSON *person, CLUB *club);
    // Whether the club already shortlists him; the club of unique id 840 leaves a line in
    // "shortlist.out" when it does.
    bool is_already_shortlisted(const ACTUAL_PERSON *person, const CLUB *club) const;
    // The clubs that shortlist him, last first; with all clear, those that would pay
    // nothing for him and his own club are left out.
    virtual void get_shortlisting_clubs(const PERSON *person, ARRAY<CLUB *, int32_t> &clubs, bool all);
    // A player whose listing leaves his team-mates calm, whoever he is. No player is
    // exempt.
    virtual bool is_exempt_from_unrest(const PERSON *player) const { return false; }
    // The clubs that could buy the player, told he is available (fee -1 when no price is
    // set; only the club of only_team when one is given). At most one slot per club.
    virtual void find_buyers_for_person(PERSON *player, TEAM_BASE *only_team, int32_t fee);
    // The open slot of the offer's buying club that could take the player his club offers
    // it; none when no slot could.
    virtual SHORTLIST_ENTRY *find_entry_for_offered_player(const TRANSFER_OFFER *offer);
    // A move went through, from the old team: the buying club's slot lets go of him.
    virtual void process_completed_transfer(TRANSFER_OFFER *offer, TEAM_BASE *old_team);
    // A loan is over and the man back with his own club: the slots of the club that had
    // him on loan let go of him, as a selling club's do.
    virtual void process_loan_ended(PERSON *person, CLUB *loan_club);
    // A move the shortlists were waiting on will not happen: rejected, withdrawn,
    // collapsed or cancelled.
    virtual void process_failed_transfer(TRANSFER_OFFER *offer);
    // A player given in part exchange is done with the offer: the slot of the club he was
    // to join that waits on it for him stops waiting. With joined he has moved to that
    // club and is its own man: the slot lets him go and the club leaves his list of
    // interested clubs; otherwise (the deal failed, or went on without him) the slot may
    // go after him on its own.
    virtual void process_exchange_ended(const TRANSFER_OFFER &offer, PERSON *exchanged, CLUB *club,
                                        bool joined);
    // An injured player: the clubs that want him, and his own, look at their needs again.
    virtual void process_player_injury(PERSON *player);
    // A person leaves the world and every shortlist.
    virtual void process_player_retirement(PERSON *person);
    // The press's speculation as the media and the answers to it reach the stories below:
    // the player's reaction, his club's reaction (with a manager's answer as its code) and
    // the code his club's reaction would have.
    virtual void start_speculation(PERSON *player, TEAM_BASE *team) { create_player_reaction_story(player, team); }
    virtual void continue_speculation(PERSON *player, TEAM_BASE *team, CLUB *club, uint8_t answer_code)
    {
        create_club_reaction_story(player, team, false, answer_code);
    }
    virtual int32_t speculation_step(PERSON *player, TEAM_BASE *buyer, int32_t step, int32_t flags)
    {
        return create_club_reaction_story(player, buyer, step != 0, static_cast<uint8_t>(flags));
    }

    // Transfer speculation stories (speculation_stories.cpp): each chooses a story code
    // from the situation of the person, his club and the interested team, and sends a
    // speculation item; a person already written about gets no second interest story.
    // The interested club's angle, with the job sought (the player bit for a player);
    // extra holds the stories that a human or a second pass would not tell.
    void create_speculation_story(PERSON *person, TEAM_BASE *team, uint8_t job, bool extra);
    // The player's own answer to the team's interest.
    void create_player_reaction_story(PERSON *person, TEAM_BASE *team);
    // His club's answer: the preset code when one is given, else the code the club's
    // finances and its plans for him choose. With ask_only nothing is sent. 0: no story.
    uint8_t create_club_reaction_story(PERSON *person, TEAM_BASE *team, bool ask_only, uint8_t preset_code);
    // The senior player of the team the player would push out of it: of the same natural
    // positions, long at the club and known well enough; none when there is no such man.
    static PERSON *find_displaced_veteran(PERSON *player, TEAM_BASE *team);
    // 74 when the player is known well above the club's reputation, 72 well below, else 73.
    static uint8_t get_speculation_size_code(const TEAM_BASE *team, const PERSON *player);
    // False for a man fewer than min_days_before_approach days at his club; a man out of
    // work may be approached at once.
    static bool may_be_approached(const PERSON &person);

    // After failed contract talks, an agent offers a wanted player (a player of the second
    // transfer tier) to the human clubs he would join, that can reach his standing and need
    // a player of his positions: one agent's approach news per club at most
    // (agent_approaches.cpp).
    void send_agent_approaches(PERSON *person);

    // How many clubs want the player: raised with each new interest, lowered when a
    // removal found both sides. Kept for the persons while the game runs.
    uint8_t get_interested_club_count(const PERSON *person) const;
    // The approaches for managers' posts (shortlist_pursuit.cpp): one is made, one comes to
    // nothing, a club parts with its manager; how many a man has had this season, and
    // whether the club had a no from him or parted with him this season.
    void record_manager_approach(const PERSON *person, const CLUB *club);
    void record_manager_refusal(const PERSON *person, const CLUB *club);
    void record_manager_parting(const PERSON *person, const CLUB *club);
    int32_t count_manager_approaches(const PERSON *person) const;
    bool has_refused_club(const PERSON *person, const CLUB *club) const;
    // Whether a club other than this one is after the man for its manager's post: he is the
    // target of its manager's slot and not its holder.
    bool is_sought_as_manager_elsewhere(const PERSON *person, const CLUB *club) const;
    const std::vector<STAFF_APPROACH> &get_manager_approaches() const { return manager_approaches; }
    // With transfers off no club looks outside for staff: a club of a played league whose
    // manager has gone gives its caretaker the post (true when it did).
    bool appoint_caretaker_without_market(CLUB &club);
    // With transfers off nobody joins a club from another, but a man out of work may take
    // a post: the men out of work with a staff job, listed once for a round of the clubs,
    // and a club of a played league with no assistant manager, coach, physiotherapist or
    // scout hiring, for each such post, the man of that job its judge rates best among
    // those its search for the post would weigh, on its usual terms. The men it hires
    // leave the list (true when it hired anyone).
    static std::vector<ACTUAL_NON_PLAYER *> list_staff_out_of_work();
    bool hire_staff_without_market(CLUB &club, std::vector<ACTUAL_NON_PLAYER *> &out_of_work);
    // The mark that the club's requirements are to be reviewed again.
    bool needs_requirement_update(const CLUB *club) const;
    void set_requirement_update(const CLUB *club, bool on);

    // The state, for the game's other parts and the tests.
    bool is_initialised() const { return initialised != 0; }
    bool are_transfers_enabled() const { return transfers_enabled != 0; }
    int32_t get_club_count() const { return club_count; }
    // None outside the table.
    CLUB_SHORTLIST *get_club_shortlist(int32_t club_index);
    const CLUB_SHORTLIST *get_club_shortlist(int32_t club_index) const;
    int32_t get_pool_size(int32_t pool) const;
    // The pool's records; none for an empty pool or one outside 0-15.
    const POSITION_POOL_RECORD *get_pool(int32_t pool) const;
    const std::vector<CLUB *> &get_shadow_clubs() const { return shadow_clubs; }
    int32_t get_window_start() const { return window_start; }
    int32_t get_window_end() const { return window_end; }
    int32_t get_band_counter() const { return band_counter; }
    // The first club index of band 0-6, or the club count for 7.
    int32_t get_band_boundary(int32_t band) const;
    RANDOM &get_random() { return random; }

protected:
    // The market's part in the pursuit, which a test may stand in for: the chance of a
    // signing or a loan (255 when it cannot happen) and the offers, answering the offer's
    // number or -1.
    virtual uint8_t assess_signing(PERSON *person, TEAM_BASE *team, const SHORTLIST_ENTRY &entry);
    virtual uint8_t assess_loan(PERSON *person, TEAM_BASE *team);
    virtual int32_t make_transfer_offer(PERSON *person, TEAM_BASE *team, SHORTLIST_ENTRY &entry);
    virtual int32_t make_loan_offer(PERSON *person, TEAM_BASE *team, SHORTLIST_ENTRY &entry);
    // The caretaker takes the manager's post at the club's first team.
    void appoint_caretaker(CLUB &club, TEAM &first, PERSON &caretaker);
    // Whether the transfer searches of large pools work out their candidates ahead on the
    // work threads (see AHEAD_FACTS): on while the game is made.
    void set_rate_ahead(bool on) { rate_ahead = on; }
    // The level a caretaker at the club has reached, which the club weighs before keeping
    // him on (the manager jobs' rating; a test may stand in for it).
    virtual int32_t rate_caretaker(const CLUB &club) const;

private:
    // The club's slots that go after him, its own man or one it had, give him up, and the
    // club leaves his list of interested clubs.
    void let_go_of(PERSON *person, CLUB *club);
    // The steps of the pursuit (shortlist_pursuit.cpp). A slot is named by its position:
    // a step may review the club's needs, so no slot is held across one.
    int32_t count_live_slots(const CLUB &club) const;
    SHORTLIST_ENTRY *find_slot(const CLUB &club, int32_t position);
    // The position of the entry in the club's list, -1 for an entry held elsewhere.
    int32_t find_slot_position(const CLUB &club, const SHORTLIST_ENTRY &entry);
    // The entry again after a step of the market: the club's slot at the position, or
    // the entry itself when it is not one of the club's.
    SHORTLIST_ENTRY *find_slot_after_step(const CLUB &club, int32_t position, SHORTLIST_ENTRY &entry);
    void visit_slot(CLUB &club, TEAM &first, int32_t position, bool &story_told);
    // A target whose move is near may set the press talking; true when a story was asked
    // for.
    bool tell_speculation(CLUB &club, TEAM &first, const SHORTLIST_ENTRY &slot);
    void drop_target(SHORTLIST_ENTRY &entry, PERSON *target, CLUB *club);
    // A club run by its caretaker makes him manager when he is good enough for it; true
    // when he was made manager.
    bool keep_caretaker_if_good_enough(CLUB &club, TEAM &first);
    // A club whose last search for a manager found nobody who would take its terms makes
    // its caretaker manager; true when he was made manager.
    bool keep_caretaker_if_nobody_would_come(CLUB &club, TEAM &first);
    // Whether a wanted player's other suitors would suit him better than this club does.
    bool is_outbid_by_better_fits(const SHORTLIST_ENTRY &entry, PERSON *target, CLUB &club,
                                  TEAM &first) const;

    // The steps of the squad review (club_requirements.cpp).
    static int32_t table_size_of_clubs();
    static uint8_t choose_size_class(const CLUB &club, const TEAM &first);
    static PERSON *person_at(int32_t index);
    void remove_interest_in(int32_t person_index, CLUB *club);
    // The balance is gone, the state is at its worst or the balance is small for the
    // club's reputation and league.
    static bool short_of_money(const CLUB &club);
    void assign_squad(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team, NON_PLAYER *judge, const PERSON *excluded);
    // part 0 the first team, 1 the backups, 2 the prospects.
    void settle_slot(SHORTLIST_ENTRY &entry, PLAYER *player, uint32_t criteria, int32_t part, CLUB &club, TEAM &team,
                     NON_PLAYER *judge, bool human, bool active_division);
    void settle_leftover(PLAYER *player, CLUB &club, TEAM &team, NON_PLAYER *judge, bool active_division);
    void match_staff(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team, NON_PLAYER *judge);
    void set_countdowns(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team);
    static int32_t days_between(const QV_DATE &from, const QV_DATE &to);
    void search_for_staff(CLUB_SHORTLIST &shortlist, CLUB &club, TEAM &team, const PERSON *excluded);

    // Frees the shortlists, the pools and the shuffled clubs.
    void drop_game_data();
    // The shuffled clubs from the club table, by a generator seeded from the game's seed
    // alone, so that a loaded game walks the order of the one that was saved.
    bool shuffle_shadow_clubs();
    // The seven bands of the daily revaluation for the club table as it is now.
    void compute_bands();
    // The club's players get their transfer value and asking price afresh.
    void revalue_club_players(CLUB *club);
    // The pool records read back: the sizes must fit the person table and the bytes left,
    // and every record must name a person of the table.
    bool load_pools(DATA_STREAM &stream, int32_t bytes_left);
    // A squad review's walks over one pool share what the tests of a candidate that
    // hold for the whole review found (his side, staff post, nation, availability, time
    // at his club, injury, the wait for his move): the first walk of the pool finds it, the
    // later ones read it. Nothing a review does between its walks touches those facts; a
    // review started inside another closes the outer review's record.
    struct REVIEW_WALKS
    {
        // Per pool record, for the transfer searches: 0 not yet tested, 1 ruled out, 2 kept,
        // 3 kept with its wait; for the loan searches: 0 not yet tested, 1 ruled out, 2 kept.
        std::vector<uint8_t> verdicts;
        std::vector<int32_t> waits;
        std::vector<uint8_t> loan_verdicts;
        // Per pool record, the last rating a transfer search of the review gave him (test
        // 12): a later walk of the pool that asks the same of him, for the same position
        // under the same criteria and judge, reads it. Nothing a review does between its
        // walks changes what a rating reads of a player; a review started inside another
        // closes the record before it changes anything.
        struct KEPT_RATING
        {
            uint32_t serial = 0;
            uint16_t position = 0;
            uint32_t criteria = 0;
            const NON_PLAYER *judge = nullptr;
            int32_t value = 0;
        };
        std::vector<KEPT_RATING> ratings;
        // The review whose first walk of each pool is done.
        uint32_t done[shortlist_pools::count] = {};
        uint32_t loan_done[shortlist_pools::count] = {};
        uint32_t serial = 0;
        // The review now open, 0 none, and its side.
        uint32_t open = 0;
        const TEAM *team = nullptr;
    };

    // While the game is made, the searches of the second pass (every club's budgets and
    // searches, no squad moved) share what the tests of a candidate that no club changes
    // found (his staff post, that he is a real player, free to move, settled at his club
    // and fit): per pool record, 0 not yet tested, 1 ruled out, 2 kept. Those facts stay as
    // they are through the pass; an offer made, a sale tried or a squad assigned closes
    // the record for the rest of it.
    // Beside them, per pool record, what a club's own tests and a prospect's slot read of
    // him (his nationality, his club's team and its nation, his home reputation, his age),
    // taken as the pass opens: no player changes his team while it is open, nor the date.
    // From those, per nation, the records the rule that small clubs shop at home turns
    // away for that nation's small clubs, worked out at the first search of one of them, so
    // that their walks pass over those records without reading them.
    struct SHARED_VERDICTS
    {
        struct HOME
        {
            const NATION *nation = nullptr;
            const TEAM_BASE *team = nullptr;
            const NATION *team_nation = nullptr;
            int32_t home_reputation = 0;
            uint8_t age = 0;
            bool known = false;
            bool actual = false;
        };
        std::vector<uint8_t> of_record;
        std::vector<HOME> homes;
        std::unordered_map<const NATION *, std::vector<uint8_t>> abroad_for_nation;
        bool open = false;
    };
    // The records turned away for a small club of the nation while the shared verdicts are
    // open (1 turned away), for every pool; none when they are closed.
    const uint8_t *get_abroad_records(const NATION *club_nation);

    // The clubs marked for a review and the counts of interested clubs read back: each
    // list in rising order of index, its count bounded by its table and the bytes left,
    // every index naming a record of the table and every count above 0.
    bool load_marks(DATA_STREAM &stream, int32_t bytes_left);
    // The approaches read back: the count bounded by the bytes left, each naming a person
    // and a club of their tables, with a refusal flag of 0 or 1.
    bool load_approaches(DATA_STREAM &stream, int32_t bytes_left);
    // Whether the approach was made within the season before today.
    static bool is_this_season(const STAFF_APPROACH &approach);

    int32_t position_pool_sizes[shortlist_pools::count] = {};
    // Every pool's records back to back, pool 0 first; pool_starts[p] is the first of p.
    std::vector<POSITION_POOL_RECORD> position_pools;
    int32_t pool_starts[shortlist_pools::count] = {};
    std::vector<CLUB_SHORTLIST> club_shortlists;
    int32_t club_count = 0;
    uint8_t initialised = 0;
    uint8_t transfers_enabled = 0;
    std::vector<CLUB *> shadow_clubs;
    RANDOM random;
    int32_t window_start = 0;
    int32_t window_end = first_window_end;
    int32_t band_boundaries[revaluation_bands + 1] = {};
    uint8_t band_counter = 0;
    REVIEW_WALKS review_walks;
    SHARED_VERDICTS shared_verdicts;
    // While the game is made, a transfer search's walk of a large pool first works out on
    // the work threads what its tests would find of each real player that the recorded
    // verdicts leave in: the tests that hold for the whole review, the prospect's and
    // scouting test and, for one those leave in the running, his rating (test 12), each
    // into his own place of ahead_facts. The walk then reads them where it
    // would work them out. Each only reads, and nothing the walk does changes what they
    // read, so the walk decides and draws as it would without them. A walk inside another
    // works out its own.
    struct AHEAD_FACTS
    {
        enum : uint8_t { anywhere_known = 1, here_known = 2, screen_known = 4, rating_known = 8 };
        uint8_t known = 0;
        uint8_t anywhere = 0;
        uint8_t here = 0;
        uint8_t screened_out = 0;
        int32_t rating = 0;
    };
    bool rate_ahead = false;
    bool rating_ahead = false;
    std::vector<AHEAD_FACTS> ahead_facts;
    // By person-table index, the persons some club wants.
    std::map<int32_t, uint8_t> interested_club_counts;
    // The club-table indexes of the clubs marked for a review.
    std::set<int32_t> requirement_updates;
    // In the order they were made; those older than a season are let go as new ones come.
    std::vector<STAFF_APPROACH> manager_approaches;
    // The last search for a manager: its club (table index), and whether it found nobody
    // only because every man it might have approached would refuse the club's terms.
    int32_t manager_search_club = -1;
    bool manager_terms_refused = false;
};

// The shortlist manager, or none while it does not exist.
SHORTLIST_MAN *get_shortlist_man();
