// The part every real person of the world has (players, staff, both, officials, youth
// players and human managers): his names and identity, the sides he belongs to, his
// contracts, the transfer offers and clubs that concern him, his relationships and his
// personal data.
#pragma once

#include "database/persons/contract.h"
#include "database/persons/contract_offer.h"
#include "database/persons/person.h"
#include "foundation/array.h"
#include "foundation/del_array.h"

class CLUB;
class NEXT_SALE_PERCENTAGE_INFO;
class DATABASE;
class PERSON_HISTORY;
class PLAYING_HISTORY_LIST;
class RANDOM;
class RELATIONSHIP_LIST;
struct SHORTLIST_ENTRY;
class REGION;

class ACTUAL_PERSON : public virtual PERSON
{
public:
    using CLUB_LIST = ARRAY<CLUB *, int16_t>;

    // The level of his club's language a person is known to speak before anyone kept one.
    static constexpr uint8_t native_level = 10;
    // The position find_linked_record answers when no link matches; never an index.
    static constexpr int8_t no_position = -1;

    ~ACTUAL_PERSON() override;

    ACTUAL_PERSON *get_actual_person() override { return this; }

    // The real person's fields, only with the host flag, read in the layout of the
    // database version being loaded and written in the newest; the whole flag plays no
    // part and the PERSON part is left to the kind. False at the first failed read or
    // write, for more contracts or links than a list can hold, and for a contract of a
    // kind no contract has.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    // The stored indices become records (none for an index its table lacks); links and
    // approaching clubs whose record cannot be found are dropped.
    bool resolve(bool whole, DATABASE &database, bool host) override;

    // Back to a new person's identity: no names, nation, sides, jobs or data. Kinds that
    // add fields clear them too.
    virtual void clear();
    // Takes over the identity, posts, data, links and contracts of the person he is
    // rebuilt from, who loses his links and contracts. The birth city, approaching clubs
    // and kept language level stay his own.
    virtual void copy_from(ACTUAL_PERSON &other);

    // The first name, a space and the second name; else the common name, the second
    // name or the first.
    void get_label_text(RAW_STRING &output) const override;
    PERSON_NAME *get_first_name(PERSON_NAME *scratch) const override { return first_name; }
    PERSON_NAME *get_second_name(PERSON_NAME *scratch) const override { return second_name; }
    PERSON_NAME *get_common_name(PERSON_NAME *scratch) const override { return common_name; }
    void set_first_name(PERSON_NAME *name) override
    {
        first_name = name;
        stored.first_name = -1;
    }
    void set_second_name(PERSON_NAME *name) override
    {
        second_name = name;
        stored.second_name = -1;
    }
    void set_common_name(PERSON_NAME *name) override
    {
        common_name = name;
        stored.common_name = -1;
    }
    bool get_transient_flag() const override { return transient_flag != 0; }
    // The byte itself, which the player's stream carries.
    uint8_t get_transient_byte() const { return transient_flag; }
    void set_transient_byte(uint8_t value) { transient_flag = value; }
    // 0 to 10: his nationality's first language is his own, its second he speaks at least
    // half well, any other as his language links say. With the kept value, his club's
    // language as far as he has settled in.
    uint8_t get_language_level(const LANGUAGE *language, bool use_kept_value) const override;
    // Keeps, and answers, his level in the first language of his club team's nation; 0
    // when there is none to speak.
    uint8_t update_club_language_level() override;

    // Links to removed clubs, teams and persons, and contracts with removed employers.
    void purge_removed_relations() override;
    void purge_removed_links() override;
    // Whether a person may hold a list of links left empty, which the purges would drop.
    // No path of the game leaves one, and once one might, it is answered for good: the
    // list may pass to another person before any purge sees it.
    static bool may_hold_empty_links() { return empty_links_left; }

    QV_SHORT_DATE get_date_of_birth() const override { return date_of_birth; }
    void set_date_of_birth(const QV_SHORT_DATE &date) override { date_of_birth = date; }
    NATION *get_nationality() const override { return nationality; }
    void set_nationality(NATION *nation) override
    {
        nationality = nation;
        stored.nationality = -1;
    }
    // The nation of his first further nationality of kind 8.
    NATION *get_second_nationality() const override;
    uint8_t get_international_caps() const override { return international_caps; }
    uint8_t get_international_goals() const override { return international_goals; }
    void set_international_caps(uint8_t caps) override { international_caps = caps; }
    void set_international_goals(uint8_t goals) override { international_goals = goals; }

    TEAM_BASE *get_national_team() const override { return national_team; }
    uint8_t get_national_job() const override { return national_job; }
    QV_SHORT_DATE get_national_team_date() const override { return national_team_date; }
    TEAM_BASE *get_club_team() const override { return club_team; }
    TEAM_CONTAINER *get_club() const override;
    uint8_t get_club_job() const override { return club_job; }
    QV_SHORT_DATE get_club_team_date() const override { return club_team_date; }
    void set_national_team(TEAM_BASE *team) override
    {
        national_team = team;
        stored.national_team = -1;
    }
    void set_national_job(uint8_t job) override { national_job = job; }
    void set_national_team_date(const QV_SHORT_DATE &date) override { national_team_date = date; }
    void set_club_team(TEAM_BASE *team) override;
    void set_club_job(uint8_t job) override { club_job = job; }
    void set_club_team_date(const QV_SHORT_DATE &date) override { club_team_date = date; }
    // Birthdays fall on their calendar day: month, then day of the month, are compared.
    uint8_t get_age(const QV_SHORT_DATE *date) const override;
    // Up to the current game date, at most 32,767 either way.
    int16_t get_days_at_club(bool approximate) const override;

    RELATIONSHIP *get_relationship(int32_t index) const override;
    uint8_t get_relationship_count() const override;
    bool has_other_nationality_id(int32_t nation_id) const override;
    bool has_other_nationality(const NATION *nation) const override;
    uint8_t list_other_nationalities(NATION_LIST *list) const override;
    DATABASE_RECORD *get_linked_record(int32_t n, uint8_t &code) const override;
    uint8_t count_linked_records() const override;
    uint8_t get_relation_level_kind1(const DATABASE_RECORD *record) const override;
    uint8_t get_relation_level_kind2(const DATABASE_RECORD *record) const override;
    uint8_t get_relation_level_kind3(const DATABASE_RECORD *record) const override;
    uint8_t get_relation_level_kind4(const DATABASE_RECORD *record) const override;
    bool raise_relation_kind1(DATABASE_RECORD *record, uint8_t level) override;
    bool raise_relation_kind2(DATABASE_RECORD *record, uint8_t level) override;
    bool raise_relation_kind3(DATABASE_RECORD *record, uint8_t level) override;
    bool raise_relation_kind4(DATABASE_RECORD *record, uint8_t level) override;

    CONTRACT *get_league_contract() const override;
    // The first full or league contract whose employer is a club.
    CONTRACT *get_main_contract() const override;
    // Whether his main contract holds either of the wage reasons ("Wants improved contract",
    // "Wants to match teammates pay").
    bool has_main_contract_flags() const
    {
        const CONTRACT *main = get_main_contract();
        return main && (main->get_happiness_low() & 0x4000002) != 0;
    }
    // The share of his next sale that the club of his main contract owes a former club;
    // none when there is none or his main employer is no club.
    NEXT_SALE_PERCENTAGE_INFO *get_club_transfer_info() const;
    CONTRACT *get_latest_loan_or_trial_contract() const override;
    // With the team's club or nation, or a league contract placing him at that club.
    CONTRACT *get_contract_with(const TEAM_BASE *team) const override;
    // The contract is deleted.
    void remove_contract(CONTRACT *contract) override;
    // The first offer from the team's club or nation, or of a league contract placing him
    // at that club; restricted, only an offer made from a transfer offer counts.
    CONTRACT_OFFER *find_contract_offer(const TEAM_BASE *team, bool restricted) const override;
    // The offer is deleted.
    void remove_contract_offer(CONTRACT_OFFER *offer) override;
    // The first offer from the team's club goes, deleted.
    void take_contract_offer_of(const TEAM_BASE *team) override;
    // 7 for a null team and for a team with whose club he has no contract.
    uint8_t get_squad_status_at(const TEAM_BASE *team) const override;

    uint8_t get_transfer_offer_count() const override { return transfer_offers.get_count(); }
    OFFER_LIST *get_transfer_offer_list() override { return &transfer_offers; }
    const OFFER_LIST *get_transfer_offer_list() const override { return &transfer_offers; }
    // A 256th offer is refused, so the stored count always fits its byte.
    void add_transfer_offer(int32_t offer_index) override;
    void remove_transfer_offer(int32_t offer_index) override;

    PERSON_DATA *get_person_data() const override { return person_data; }
    // The person-data index a load read, until the person is resolved; -1 when none.
    int32_t get_stored_person_data_index() const { return stored.person_data; }
    void set_person_data(PERSON_DATA *data) override
    {
        person_data = data;
        stored.person_data = -1;
    }
    // From his personal data; 0 without it, and a set then does nothing.
    uint8_t get_attribute_1() const override { return get_attribute(1); }
    uint8_t get_attribute_2() const override { return get_attribute(2); }
    uint8_t get_attribute_3() const override { return get_attribute(3); }
    uint8_t get_attribute_4() const override { return get_attribute(4); }
    uint8_t get_attribute_5() const override { return get_attribute(5); }
    uint8_t get_attribute_6() const override { return get_attribute(6); }
    uint8_t get_attribute_7() const override { return get_attribute(7); }
    void set_attribute_1(uint8_t value) override { set_attribute(1, value); }
    void set_attribute_2(uint8_t value) override { set_attribute(2, value); }
    void set_attribute_3(uint8_t value) override { set_attribute(3, value); }
    void set_attribute_4(uint8_t value) override { set_attribute(4, value); }
    void set_attribute_5(uint8_t value) override { set_attribute(5, value); }
    void set_attribute_6(uint8_t value) override { set_attribute(6, value); }
    void set_attribute_7(uint8_t value) override { set_attribute(7, value); }
    // The player valuation; a person who does not play is worth nothing as a player.
    int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team, NON_PLAYER *judge,
                              const int32_t *choices, int32_t min_value,
                              uint16_t second_position) const override;

    // What the wanted player is worth in money to the club that shortlists him, as this
    // person on its staff judges (wanted_player_worth.cpp); -100000 when the player, the
    // club or the entry is missing.
    int32_t estimate_wanted_player_worth(PLAYER *player, CLUB *club, const SHORTLIST_ENTRY *entry) const;

    // The person's contracts, which he owns.
    void add_contract(CONTRACT *contract) { contracts.add(contract); }
    int32_t get_contract_count() const { return contracts.get_count(); }
    CONTRACT *get_contract(int32_t index) const { return contracts.get(index); }
    // The new contract takes the place of the old one, or else of the first with the new
    // one's employer, and that one is deleted; nothing changes when none matches.
    void replace_contract(CONTRACT *new_contract, CONTRACT *old_contract);

    // The league contract takes the terms of his listed contract that is the full contract
    // or is held by the league contract's employer (re-rated for his happiness) and takes
    // that one's place, which is deleted. False, with the league contract and his own
    // contracts untouched, when he lists no such contract.
    bool convert_contract(LEAGUE_CONTRACT *converted, const CONTRACT *full);
    // The club's own offer (managers/valuation/club_contract_offer.cpp).
    bool make_contract_offer(TEAM_CONTAINER *club, TRANSFER_OFFER *offer, double wage_factor, uint8_t mode,
                             uint8_t announce, uint8_t reason) override;

    // The offers made to him, which he owns once added. A 256th is refused, and stays the
    // caller's, so the stored count always fits its byte.
    bool add_contract_offer(CONTRACT_OFFER *offer);
    int32_t get_contract_offer_count() const { return contract_offers.get_count(); }
    CONTRACT_OFFER *get_contract_offer(int32_t index) const { return contract_offers.get(index); }
    // Every transfer offer that one of his contract offers belongs to is withdrawn by its
    // buyer; then all his contract offers go.
    void withdraw_pending_contract_offers();
    // The key of his live contract decision (0 none): only the decision with this key is
    // acted on, so a rescheduled decision leaves the older one without effect. Not kept
    // with the record: a loaded game sets it again from the decision list.
    int32_t decision_key = 0;

    // The clubs that have approached him, each once.
    bool add_approaching_club(CLUB *club);
    bool remove_approaching_club(CLUB *club);
    bool has_approaching_club(const CLUB *club) const;
    int16_t get_approaching_club_count() const { return approaching_clubs.get_count(); }
    void list_approaching_clubs(CLUB_LIST &list) const;
    const CLUB_LIST &get_approaching_clubs() const { return approaching_clubs; }

    // A link with a target type but no target is refused, as is one the full list
    // cannot hold.
    bool add_relationship(const RELATIONSHIP &link);
    // The list goes when its last link does.
    void remove_relationship(int32_t index);
    // As he leaves his club, the links about his surroundings there go.
    void remove_club_surroundings();
    // A side that lists him: kind 11 with flag 1, else kind 12.
    bool add_linked_record(DATABASE_RECORD *record, int8_t level, uint8_t flag);
    // The link of kind 11 or 12 to the record and its position; none and no_position when
    // there is none.
    RELATIONSHIP *find_linked_record(const DATABASE_RECORD *record, int8_t &position) const;
    const RELATIONSHIP_LIST *get_relationships() const { return relationships; }

    // Leaves every post where he plays, as a retiring player does: the clubs of his
    // contracts as a player (a league contract's club), his national side when he plays
    // for it, and the sides that list him as a player.
    void leave_playing_posts();
    // Leaves every club and nation he holds a post at, and ends with no contract and no
    // club team, whatever the containers answer.
    void leave_all_posts();

    // His old nationality, when he had one not already among his others, becomes a
    // further nationality (kind 8, level 100).
    void change_nationality(NATION *nation);
    // A side he may work at: one without a nation, one of a nation he is not foreign to
    // (blocs included), or one whose language he speaks at all.
    bool can_work_in(const TEAM_BASE *team) const;
    // His club's first team (a league-held player's allocated club's) is run by an active
    // human who deals with this renewal himself: the person is no player, works in no
    // playing post, or the human's options keep the side's renewals from his assistant.
    bool is_renewal_handled_by_human() const;
    // He learns his club's language as he settles, up to 10.
    void raise_club_language_level();
    uint8_t get_club_language_level() const { return club_language_level; }
    void set_club_language_level(uint8_t level) { club_language_level = level; }

    // The repairs made once over every real person before the first day of a new game.
    void check_after_load(const QV_SHORT_DATE &start_date, RANDOM &random);
    // A person made during play: default personal data (entered in the person-data
    // table), joined on 1 January 1996, a nationality drawn from the world, no club team.
    void set_default_data(RANDOM &random);

    int32_t get_stored_value() const { return stored_value; }
    void set_stored_value(int32_t value) { stored_value = value; }
    int32_t get_playing_history_id() const { return playing_history_id; }
    void set_playing_history_id(int32_t id) { playing_history_id = id; }
    // His career lines from the history files, first to last; none without any. A chain
    // that leaves the file or comes back on itself ends with the lines read so far.
    PLAYING_HISTORY_LIST *get_playing_history() const;
    // The chain slot of his career history in the person records' history pair; -1
    // until his first line.
    int32_t get_person_record_id() const { return person_record_id; }
    void set_person_record_id(int32_t id) { person_record_id = id; }
    // His career history lines, first to last, the caller's to delete with the list; none
    // without any, and none while the person records' process or its history pair is
    // missing.
    DEL_ARRAY<PERSON_HISTORY *, int32_t> *get_history_list() const;
    DATABASE_RECORD *get_birth_city() const { return birth_city; }
    void set_birth_city(DATABASE_RECORD *city)
    {
        birth_city = city;
        stored.birth_city = -1;
    }

protected:
    ACTUAL_PERSON();

private:
    // The level without the kept one: his nation's languages, else his links.
    uint8_t get_spoken_level(const LANGUAGE *language) const;
    uint8_t get_attribute(int32_t number) const;
    void set_attribute(int32_t number, uint8_t value);
    RELATIONSHIP_LIST &get_or_make_relationships();
    void drop_relationships_if_empty();
    // Notes a list of links left empty by a path that keeps it.
    void note_links_kept();
    static bool empty_links_left;
    // Forgets his club team and deletes every contract.
    void drop_club_and_contracts();
    // Asks the employer of each contract that passes the test, from the last, to take him
    // out; each contract is visited once, whichever ones the removals delete.
    void leave_contract_posts(bool players_only);
    // Asks every club or nation that lists him (as a player only, when asked) to take him
    // out.
    void leave_listing_sides(bool players_only, uint8_t job);

    PERSON_NAME *first_name = nullptr;
    PERSON_NAME *second_name = nullptr;
    PERSON_NAME *common_name = nullptr;
    QV_SHORT_DATE date_of_birth;
    DATABASE_RECORD *birth_city = nullptr;
    NATION *nationality = nullptr;
    uint8_t international_caps = 0;
    uint8_t international_goals = 0;
    TEAM_BASE *national_team = nullptr;
    uint8_t national_job = 0;
    QV_SHORT_DATE national_team_date;
    TEAM_BASE *club_team = nullptr;
    uint8_t club_job = 0;
    QV_SHORT_DATE club_team_date;
    DEL_STEP_ARRAY<CONTRACT *, int8_t, 2> contracts;
    DEL_STEP_ARRAY<CONTRACT_OFFER *, uint8_t, 1> contract_offers;
    int32_t stored_value = 0;
    STEP_ARRAY<CLUB *, int16_t, 1> approaching_clubs;
    uint8_t club_language_level = native_level;
    PERSON_DATA *person_data = nullptr;
    // Made on the first link and freed with the last, so a person without links has none.
    RELATIONSHIP_LIST *relationships = nullptr;
    STEP_ARRAY<int32_t, uint8_t, 2> transfer_offers;
    uint8_t transient_flag = 0;
    int32_t playing_history_id = -1;
    int32_t person_record_id = -1;

    // The table indices a load read, until resolved.
    struct STORED_INDICES
    {
        int32_t first_name = -1;
        int32_t second_name = -1;
        int32_t common_name = -1;
        int32_t nationality = -1;
        int32_t national_team = -1;
        int32_t club_team = -1;
        int32_t person_data = -1;
        int32_t birth_city = -1;
    };
    STORED_INDICES stored;
    STEP_ARRAY<int32_t, int16_t, 1> approaching_indices;
};

// How far into a whole object of a person's class his table record lies: the persons'
// shared base sits after the class's own members, at a place fixed for the whole object.
template <class T> int32_t measure_record_offset()
{
    T probe;
    return static_cast<int32_t>(reinterpret_cast<const char *>(static_cast<const DATABASE_RECORD *>(&probe)) -
                                reinterpret_cast<const char *>(&probe));
}
