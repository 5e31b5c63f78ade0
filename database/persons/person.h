// A person of the football world, the record every kind of person is made from. Each
// object holds exactly one PERSON part, reached from any of its other parts.
//
// Every question other code asks of a person without knowing his kind is a virtual
// operation here. PERSON gives the answer of a person who has no such data (no names,
// no dates, no teams, no contracts); the kinds that hold the data answer for themselves.
// Callers must therefore be ready for null names, nations, teams and records.
#pragma once

#include "database/database_record.h"
#include "foundation/qv_date.h"
#include "foundation/text_template.h"

#include <cstdint>

class ACTUAL_NON_PLAYER;
class ACTUAL_PERSON;
class ACTUAL_PLAYER;
class CLIENT_PERSON;
class COMP;
class CONTRACT;
class CONTRACT_OFFER;
class DATA_STREAM_CLIENT;
class HUMAN_NON_PLAYER;
class LANGUAGE;
class NATION;
class NON_PLAYER;
class OFFICIAL;
class PERSON_DATA;
class PERSON_NAME;
class PLAYER;
class REGION;
class RELATIONSHIP;
class RETIRED_PERSON;
class TEAM_BASE;
class TEAM_CONTAINER;
class TRANSFER_OFFER;
class VIRTUAL_PLAYER;
template <class T, class I> class ARRAY;
template <class T, class I> class DEL_ARRAY;

// The person kinds' record type codes.
namespace person_kinds {
constexpr int8_t actual_non_player = 1;
constexpr int8_t actual_player = 2;
constexpr int8_t actual_player_and_non_player = 3;
constexpr int8_t official = 4;
constexpr int8_t retired_person = 5;
constexpr int8_t virtual_non_player = 6;
constexpr int8_t virtual_player = 7;
constexpr int8_t youth_player = 8;
constexpr int8_t human_non_player = 9;
} // namespace person_kinds

// The person flag bits; the other bits are never set.
namespace person_flags {
constexpr uint8_t retirement_announced = 0x01;
constexpr uint8_t played_last_match = 0x02;
constexpr uint8_t holds_work_permit = 0x04;
constexpr uint8_t set_at_new_game = 0x08;
} // namespace person_flags

namespace absence_bits {
constexpr uint8_t awol = 1;
constexpr uint8_t missed_training = 2;
} // namespace absence_bits

class PERSON : public DATABASE_RECORD, public STRING_CLIENT
{
public:
    using PERSON_LIST = ARRAY<PERSON *, int32_t>;
    using NATION_LIST = ARRAY<NATION *, int32_t>;
    using OFFER_LIST = ARRAY<int32_t, uint8_t>;

    // The squad status of a person with no contract at a team.
    static constexpr uint8_t no_squad_status = 7;
    // The days at his club of a person who can have no club.
    static constexpr int16_t days_at_club_unknown = 400;

    ~PERSON() override = default;

    // The flag byte and the common part, whatever the whole flag says; then the person is
    // filed into the person table at index, which he takes whatever the stream held.
    // False when either cannot be read.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    // The flag byte and the common part; no type code. False when a write fails.
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;

    // The name in the style the format names (name styles, person_text.cpp).
    uint8_t get_text(RAW_STRING &output, const char *format) const override;
    // The name and the surname as get_text gives them in its plain and "surname" styles,
    // his names looked up once for both. A text he has no name for is left as it was.
    void get_name_and_surname(RAW_STRING &name, RAW_STRING &surname) const;
    const char *get_type_name() const override { return "person"; }
    // A click opens the person's screen, the context menu asks for his actions.
    bool get_link_properties(PROPERTY_LIST &properties, int8_t variant) const override;

    // Languages.
    virtual uint8_t update_club_language_level() { return 0; }
    // 0 (none) to 10 (native); a person who cannot be asked speaks every language half well.
    virtual uint8_t get_language_level(const LANGUAGE *language, bool use_kept_value) const { return 5; }
    virtual bool get_transient_flag() const { return false; }
    virtual uint8_t get_player_band() const { return 0; }
    // The name a list shows; nothing for a person without names.
    virtual void get_label_text(RAW_STRING &output) const {}

    // The person's names, or none; a person that keeps a name only as text puts it into
    // the scratch record.
    virtual PERSON_NAME *get_first_name(PERSON_NAME *scratch) const { return nullptr; }
    virtual PERSON_NAME *get_second_name(PERSON_NAME *scratch) const { return nullptr; }
    virtual PERSON_NAME *get_common_name(PERSON_NAME *scratch) const { return nullptr; }

    // Forgetting records that have left their tables (run before a person is removed and
    // after loading).
    virtual void purge_removed_relations() {}
    virtual void purge_removed_links() {}

    // Identity; the null date is 1 January 1900.
    virtual QV_SHORT_DATE get_date_of_birth() const { return QV_SHORT_DATE(); }
    virtual NATION *get_nationality() const { return nullptr; }
    virtual NATION *get_second_nationality() const { return nullptr; }
    virtual uint8_t get_international_caps() const { return 0; }
    virtual uint8_t get_international_goals() const { return 0; }
    // A person who gets no entry in a competition's statistics.
    virtual bool skips_comp_stats() const { return false; }

    // Posts: the sides he belongs to, his job byte there and the date he joined.
    virtual TEAM_BASE *get_national_team() const { return nullptr; }
    virtual uint8_t get_national_job() const { return 0; }
    virtual QV_SHORT_DATE get_national_team_date() const { return QV_SHORT_DATE(); }
    virtual TEAM_BASE *get_club_team() const { return nullptr; }
    // The club or nation that owns his club team.
    virtual TEAM_CONTAINER *get_club() const { return nullptr; }
    virtual uint8_t get_club_job() const { return 0; }
    virtual QV_SHORT_DATE get_club_team_date() const { return QV_SHORT_DATE(); }
    // True without a club team, without a rule group of its nation, or once that group's
    // season has begun.
    bool has_team_season_started() const;
    // Whole years on the date; the current game date when it is null.
    virtual uint8_t get_age(const QV_SHORT_DATE *date) const { return 0; }

    // Relationships; an index out of range gives none.
    virtual RELATIONSHIP *get_relationship(int32_t index) const { return nullptr; }
    virtual uint8_t get_relationship_count() const { return 0; }
    virtual PERSON_DATA *get_person_data() const { return nullptr; }
    virtual bool has_other_nationality_id(int32_t nation_id) const { return false; }
    virtual bool has_other_nationality(const NATION *nation) const { return false; }
    // The other nationalities he holds, appended to the list when one is given.
    virtual uint8_t list_other_nationalities(NATION_LIST *list) const { return 0; }
    // The n-th linked record; code tells which kind of link it is.
    virtual DATABASE_RECORD *get_linked_record(int32_t n, uint8_t &code) const { return nullptr; }
    virtual uint8_t count_linked_records() const { return 0; }

    // Contracts and offers.
    virtual CONTRACT_OFFER *find_contract_offer(const TEAM_BASE *team, bool restricted) const
    {
        return nullptr;
    }
    virtual bool is_player_flag_a() const { return false; }
    virtual bool is_player_flag_b() const { return false; }
    virtual CONTRACT *get_league_contract() const { return nullptr; }
    virtual CONTRACT *get_main_contract() const { return nullptr; }
    virtual CONTRACT *get_latest_loan_or_trial_contract() const { return nullptr; }
    virtual CONTRACT *get_contract_with(const TEAM_BASE *team) const { return nullptr; }
    // The first team of the club or nation employing him under his main contract; none
    // without one.
    TEAM_BASE *get_contract_first_team() const;
    virtual void remove_contract(CONTRACT *contract) {}
    virtual void remove_contract_offer(CONTRACT_OFFER *offer) {}
    virtual void take_contract_offer_of(const TEAM_BASE *team) {}
    // A computer-run club puts a new contract in front of him (no club: his own), with the
    // transfer offer it comes with, if any, and its wages bent by the factor; true when an
    // offer was filed with the contract manager. Only real persons are offered contracts.
    virtual bool make_contract_offer(TEAM_CONTAINER *club, TRANSFER_OFFER *offer, double wage_factor, uint8_t mode,
                                     uint8_t announce, uint8_t reason)
    {
        return false;
    }
    // The transfer manager's offers that concern him, by their indices in its table.
    virtual uint8_t get_transfer_offer_count() const { return 0; }
    virtual OFFER_LIST *get_transfer_offer_list() { return nullptr; }
    virtual const OFFER_LIST *get_transfer_offer_list() const { return nullptr; }
    // One of his offers is agreed and waits for its transfer date.
    bool has_agreed_move() const;
    // 0 when he cannot be the subject of an offer and is of no interest to the transfer
    // market, else 1 or 2: his player band.
    uint8_t get_transfer_tier() const { return get_player_band(); }
    virtual void add_transfer_offer(int32_t offer_index) {}
    virtual void remove_transfer_offer(int32_t offer_index) {}
    // How keenly the market watches him, 0 none: the offers for him that are still open,
    // at most 255.
    virtual uint8_t get_market_interest_level() const;
    // The teams that hold his league rights (draft rights); no person holds any.
    virtual int32_t get_rights_team_count() const { return 0; }
    virtual TEAM_BASE *get_rights_team(int32_t index) const { return nullptr; }
    // How keen a member of staff would be on the job at the club or nation, given the two
    // tri-state facts of the move (1, 0 or 255), with his reasons for and against when
    // asked (managers/valuation/staff_interest.cpp); -20000 for anyone who is not staff.
    int32_t get_interest_in_club(const TEAM_CONTAINER *club, uint8_t job, uint8_t first, uint8_t second,
                                 uint32_t *pros = nullptr, uint32_t *cons = nullptr) const;

    // His healed injuries as the injury process keeps them (INJURY_HISTORY records, oldest
    // first), a new list the caller deletes with its records; none without the process, for
    // anyone but a real player and for a player who has healed from nothing.
    DEL_ARRAY<DATA_STREAM_CLIENT *, int32_t> *get_injury_history() const;

    virtual void set_international_caps(uint8_t caps) {}
    virtual void set_international_goals(uint8_t goals) {}
    virtual void set_first_name(PERSON_NAME *name) {}
    virtual void set_second_name(PERSON_NAME *name) {}
    virtual void set_common_name(PERSON_NAME *name) {}
    virtual void set_date_of_birth(const QV_SHORT_DATE &date) {}
    virtual void set_nationality(NATION *nation) {}
    virtual void set_club_team_date(const QV_SHORT_DATE &date) {}
    virtual void set_national_team_date(const QV_SHORT_DATE &date) {}
    virtual void set_person_data(PERSON_DATA *data) {}

    // The kind questions, for code that only branches; code that needs a kind's data
    // uses the casts below.
    virtual bool is_player() const { return false; }
    virtual bool is_non_player() const { return false; }
    // True only for the person of a human manager.
    virtual bool is_human() const { return false; }
    virtual bool is_virtual() const { return false; }
    virtual bool is_retired() const { return false; }
    virtual bool is_youth() const { return false; }
    virtual bool is_official() const { return false; }

    virtual bool has_flagged_transfer_offer() const { return false; }
    // One of his transfer offers has been agreed. His offers are not looked at here, so
    // the answer is always false.
    bool has_agreed_transfer() const { return false; }
    // His absence status: bit value 1 absent without leave, 2 missed training. Only a
    // real player has one.
    virtual uint8_t get_absence_status() const { return 0; }
    bool is_awol() const { return (get_absence_status() & absence_bits::awol) != 0; }
    bool has_missed_training() const { return (get_absence_status() & absence_bits::missed_training) != 0; }
    // His contract's squad status at the team.
    virtual uint8_t get_squad_status_at(const TEAM_BASE *team) const { return 0; }

    // Personal attributes (0 without personal data) and the attribute of his kind.
    virtual uint8_t get_attribute_1() const { return 0; }
    virtual uint8_t get_attribute_2() const { return 0; }
    virtual uint8_t get_kind_attribute() const { return 0; }
    virtual uint8_t get_attribute_3() const { return 0; }
    virtual uint8_t get_attribute_4() const { return 0; }
    virtual uint8_t get_attribute_5() const { return 0; }
    virtual uint8_t get_attribute_6() const { return 0; }
    virtual uint8_t get_attribute_7() const { return 0; }
    // How he speaks of a move: the player's own manner byte (0 unset), his temperament and
    // professionalism (1-20). None is kept: no manner, both middling.
    virtual uint8_t get_manner() const { return 0; }
    virtual uint8_t get_temperament() const { return 10; }
    virtual uint8_t get_professionalism() const { return 10; }
    // His confidence (1-20) and his score as the team's captain in the eyes of its manager.
    // Neither is kept: confidence is middling, and a player's captaincy is his
    // Influence, anyone else's 0.
    virtual uint8_t get_confidence() const { return 10; }
    virtual int32_t get_captaincy_value(const TEAM_BASE *team, const PERSON *manager) const { return 0; }
    virtual void set_attribute_1(uint8_t value) {}
    virtual void set_attribute_2(uint8_t value) {}
    virtual void set_kind_attribute(uint8_t value) {}
    virtual void set_attribute_3(uint8_t value) {}
    virtual void set_attribute_4(uint8_t value) {}
    virtual void set_attribute_5(uint8_t value) {}
    virtual void set_attribute_6(uint8_t value) {}
    virtual void set_attribute_7(uint8_t value) {}
    virtual int32_t get_player_contract_figure() const { return 0; }

    // The level of his relationship of a kind with the record, 0 when none.
    virtual uint8_t get_relation_level_kind2(const DATABASE_RECORD *record) const { return 0; }
    virtual uint8_t get_relation_level_kind1(const DATABASE_RECORD *record) const { return 0; }
    virtual uint8_t get_relation_level_kind4(const DATABASE_RECORD *record) const { return 0; }
    virtual uint8_t get_relation_level_kind3(const DATABASE_RECORD *record) const { return 0; }
    // He counts the other as a friend: he holds a liking for him.
    bool is_friend_of(const PERSON *other) const { return other && get_relation_level_kind1(other) > 0; }
    // Raises that level to at least the one given, adding the relationship when missing.
    virtual bool raise_relation_kind3(DATABASE_RECORD *record, uint8_t level) { return true; }
    virtual bool raise_relation_kind4(DATABASE_RECORD *record, uint8_t level) { return true; }
    virtual bool raise_relation_kind1(DATABASE_RECORD *record, uint8_t level) { return true; }
    virtual bool raise_relation_kind2(DATABASE_RECORD *record, uint8_t level) { return true; }

    // His main skill as 1-20 with a bonus; 0 for a person without one.
    virtual uint8_t get_skill_display_value(int8_t bonus) const { return 0; }
    // Days since he joined his club team.
    virtual int16_t get_days_at_club(bool approximate) const { return days_at_club_unknown; }
    virtual DATABASE_RECORD *get_player_extra_part() const { return nullptr; }
    // What he is worth to the team in a position, through a judge's eyes; higher is better.
    virtual int32_t get_value_to_club(uint16_t position, uint32_t criteria, TEAM_BASE *team,
                                      NON_PLAYER *judge, const int32_t *choices, int32_t min_value,
                                      uint16_t second_position) const
    {
        return 0;
    }

    virtual void set_national_team(TEAM_BASE *team) {}
    virtual void set_national_job(uint8_t job) {}
    virtual void set_club_team(TEAM_BASE *team) {}
    virtual void set_club_job(uint8_t job) {}

    uint8_t get_flags() const { return flags; }
    void set_flags(uint8_t value) { flags = value; }

    // True when every blank-separated word of the search occurs, ignoring case, in his
    // name (default style) with its accents taken off.
    bool matches_search_text(const RAW_STRING &search) const;

    // How others judge him. A nation's bloc rule lets its bloc partners count as home.
    bool is_foreign_to_nation(const NATION *nation, bool bloc_rule) const;
    // True for no region, or when one of his nationalities lies in it.
    bool is_from_region(const REGION *region) const;
    bool has_nationality_114502() const;
    bool counts_as_local_in(const NATION *nation) const;
    // Foreign under the bloc rule and either 26 or older on 1 March or asking more than
    // the rule's amount.
    bool is_restricted_foreigner(const NATION *nation, int32_t amount) const;
    // 1 (a stranger) to 4: how the other person stands to him.
    int8_t get_relation_class(const PERSON *other) const;
    // The reputation the observer sees of him as a player (else as staff); none for a
    // person of the other kind.
    int16_t get_reputation_seen_by(const PERSON *observer, bool as_player) const;
    // How well he judges players, for ability or for potential.
    uint8_t get_judging_rating(bool for_ability) const;
    // His estimate (1-200) of the player's current ability (kind 2) or potential (any
    // other kind) against a reference reputation; the same every time he is asked.
    int16_t judge_player_ability(const PERSON *player, int32_t kind, int32_t reference) const;
    // The employer of his main contract, or none.
    TEAM_CONTAINER *get_contract_club() const;
    TEAM_BASE *get_league_allocated_team() const;
    COMP *get_league_body_comp() const;
    bool holds_board_post() const;
    // Whether a player announced for retirement is fit enough in mind (and body) to be
    // talked out of it; the same answer every time for the same attributes.
    bool passes_retirement_attribute_test() const;

    PERSON *get_person_record() override { return this; }
    // This person as the kind asked for, or null: answered by the kind itself.
    virtual ACTUAL_PERSON *get_actual_person() { return nullptr; }
    virtual ACTUAL_PLAYER *get_actual_player() { return nullptr; }
    virtual ACTUAL_NON_PLAYER *get_actual_non_player() { return nullptr; }

    // Checked casts: null for a null person and for a person of another kind.
    static ACTUAL_PERSON *as_actual_person(PERSON *person);
    static ACTUAL_PLAYER *as_actual_player(PERSON *person);
    static ACTUAL_NON_PLAYER *as_actual_non_player(PERSON *person);
    static PLAYER *as_player(PERSON *person);
    static NON_PLAYER *as_non_player(PERSON *person);
    static HUMAN_NON_PLAYER *as_human_non_player(PERSON *person);
    static VIRTUAL_PLAYER *as_virtual_player(PERSON *person);
    static OFFICIAL *as_official(PERSON *person);
    static RETIRED_PERSON *as_retired_person(PERSON *person);
    static CLIENT_PERSON *as_client_person(PERSON *person);
    static PERSON *as_person(PERSON *person) { return person; }

protected:
    PERSON() = default;

private:
    uint8_t flags = 0;
};

// A new, empty person of the kind that code 1-9 names; null for any other code.
PERSON *create_person(int8_t code);

// Sort orders of slots that hold PERSON pointers: by the names in the reversed style; players by home
// reputation, highest first (anyone else counts 0); by personal attribute 4, lowest
// first (a null entry counts 0).
int compare_person_names(const void *a, const void *b);
int compare_players_by_home_reputation(const void *a, const void *b);
int compare_persons_by_attribute_4(const void *a, const void *b);

// Names the first three persons of the list in one phrase ("A, B and C"); an empty list
// leaves the text as it was.
void person_list_phrase(const PERSON::PERSON_LIST &list, RAW_STRING &output);
