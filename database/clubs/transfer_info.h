// A club's transfer obligations and records, each of a kind the factory makes: the season
// counters, instalments, squad-selection totals, first options, next-sale shares,
// appearance money and buy-back rights that outlive the transfers that made them.
#pragma once

#include "database/stored_reference.h"
#include "foundation/qv_date.h"

#include <cstdint>

class CLUB;
class DATA_STREAM;
class DATABASE;
class PERSON;
class PLAYER;
class SQUAD_SELECTION_PLAYER_VALUES;

namespace transfer_info_kinds {
constexpr uint8_t loans_in_season = 0;
constexpr uint8_t discovery_players_in_season = 1;
constexpr uint8_t monthly_instalment = 2;
constexpr uint8_t squad_selection_totals = 3;
constexpr uint8_t first_option = 4;
constexpr uint8_t next_sale_percentage = 5;
constexpr uint8_t appearance_money = 6;
constexpr uint8_t buy_back = 7;
// Kinds from here on do not exist.
constexpr uint8_t count = 8;
} // namespace transfer_info_kinds

class TRANSFER_INFO
{
public:
    TRANSFER_INFO(const TRANSFER_INFO &) = delete;
    TRANSFER_INFO &operator=(const TRANSFER_INFO &) = delete;
    virtual ~TRANSFER_INFO() = default;

    // A new record of the kind with its defaults; none for a kind that does not exist,
    // which ends the load of the club that holds it.
    static TRANSFER_INFO *create(uint8_t kind);

    // The kind's own fields after the kind byte the club writes; the version is the
    // layout's the club is read in. False at the first failed read or write.
    virtual bool load(DATA_STREAM &stream, int16_t version) { return true; }
    virtual bool resolve(DATABASE &database) { return true; }
    virtual bool save(DATA_STREAM &stream) const { return true; }
    virtual uint8_t get_kind() const = 0;
    virtual bool resets_each_season() const { return false; }
    virtual bool refers_to_removed_club() const = 0;
    virtual bool is_appearance_money_for(int32_t person_index) const { return false; }

    // The player the kinds 4 to 7 are about; none for the other kinds and for an index
    // outside the person table.
    PERSON *get_person() const;
    // The player's person-table index as it stands now; -1 without one.
    int32_t get_person_index() const;

protected:
    TRANSFER_INFO() = default;
    virtual const STORED_REFERENCE<PERSON> *get_person_reference() const { return nullptr; }
};

// The clubs a record names are removed once their table index is negative.
bool is_removed_club(const STORED_REFERENCE<CLUB> &club);

// How many players a club has taken on loan (kind 0) or signed as discovery players
// (kind 1) this season.
class SEASON_COUNT_INFO : public TRANSFER_INFO
{
public:
    explicit SEASON_COUNT_INFO(uint8_t kind) : kind(kind) {}

    bool load(DATA_STREAM &stream, int16_t version) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return kind; }
    bool resets_each_season() const override { return true; }
    bool refers_to_removed_club() const override { return false; }
    // One more; the count stops at 255.
    uint8_t raise() { return season_count < UINT8_MAX ? ++season_count : season_count; }

    uint8_t season_count = 0;

private:
    uint8_t kind;
};

class MAX_PLAYERS_ON_LOAN_IN_SEASON_INFO : public SEASON_COUNT_INFO
{
public:
    MAX_PLAYERS_ON_LOAN_IN_SEASON_INFO() : SEASON_COUNT_INFO(transfer_info_kinds::loans_in_season) {}
};

class NUMBER_OF_DISCOVERY_PLAYERS_IN_SEASON_INFO : public SEASON_COUNT_INFO
{
public:
    NUMBER_OF_DISCOVERY_PLAYERS_IN_SEASON_INFO()
        : SEASON_COUNT_INFO(transfer_info_kinds::discovery_players_in_season)
    {
    }
};

// Carried through the files unchanged.
class MONTHLY_INSTALLMENT_INFO : public TRANSFER_INFO
{
public:
    bool load(DATA_STREAM &stream, int16_t version) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return transfer_info_kinds::monthly_instalment; }
    bool refers_to_removed_club() const override { return false; }

    int32_t instalment_value = 0;
    uint8_t instalment_setting = 0;
};

// The club's running squad-selection totals and when they were taken.
class CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO : public TRANSFER_INFO
{
public:
    // The date is kept from this layout version on.
    static constexpr int16_t values_date_version = 88;

    CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO() = default;
    ~CLUB_SQUAD_SELECTION_TOTAL_VALUES_INFO() override;

    bool load(DATA_STREAM &stream, int16_t version) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return transfer_info_kinds::squad_selection_totals; }
    bool refers_to_removed_club() const override { return false; }
    // Takes the totals over; those held before are deleted.
    void set_total_values(SQUAD_SELECTION_PLAYER_VALUES *values);
    SQUAD_SELECTION_PLAYER_VALUES *get_total_values() const { return total_values; }
    // The summed values of the club's players under its competition's rules; none when
    // that competition is not running, or its rules keep no totals.
    void calculate_totals(const CLUB &club);
    // Whether the club would still meet its rules with the player added at the weekly
    // wage; true when its competition keeps no totals.
    bool can_sign_player(const CLUB &club, const PLAYER *player, int32_t wage);

    QV_DATE values_date;

private:
    SQUAD_SELECTION_PLAYER_VALUES *total_values = nullptr;
};

// The kinds about one player, whose person-table index a file holds. The index becomes
// the person once the persons are in, so that it still names him after the person table
// has been compacted; it is written back as his index then.
class PLAYER_TRANSFER_INFO : public TRANSFER_INFO
{
public:
    void set_player(PERSON *player);
    void set_person_index(int32_t index) { person.set_stored_index(index); }

protected:
    PLAYER_TRANSFER_INFO() = default;
    const STORED_REFERENCE<PERSON> *get_person_reference() const override { return &person; }
    bool load_person(DATA_STREAM &stream);
    bool save_person(DATA_STREAM &stream) const;
    bool resolve_person_and(DATABASE &database, STORED_REFERENCE<CLUB> &club);

    STORED_REFERENCE<PERSON> person;
};

// Another club's first option on the player at a set fee, until the expiry date.
class PLAYER_FIRST_OPTION_INFO : public PLAYER_TRANSFER_INFO
{
public:
    PLAYER_FIRST_OPTION_INFO() = default;
    // Runs for years of 365 days from today.
    PLAYER_FIRST_OPTION_INFO(PERSON *player, CLUB *option_club, int32_t fee, int32_t years);

    bool load(DATA_STREAM &stream, int16_t version) override;
    bool resolve(DATABASE &database) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return transfer_info_kinds::first_option; }
    bool refers_to_removed_club() const override { return is_removed_club(option_club); }
    // The option has expired once its last day lies before the day given.
    bool has_expired(const QV_SHORT_DATE &today) const;

    int32_t option_fee = 0;
    STORED_REFERENCE<CLUB> option_club;
    QV_SHORT_DATE expiry_date;
};

// The share of the player's next sale owed to his former club.
class NEXT_SALE_PERCENTAGE_INFO : public PLAYER_TRANSFER_INFO
{
public:
    // The payments the share waits for.
    static constexpr uint8_t transfer_fee_payment = 0x01;
    static constexpr uint8_t instalment_payments = 0x02;
    // Every payment but appearance money for league goals.
    static constexpr uint8_t made_from_transfer = 0x2F;

    NEXT_SALE_PERCENTAGE_INFO() = default;
    NEXT_SALE_PERCENTAGE_INFO(PERSON *player, CLUB *former_club, uint8_t percentage);

    bool load(DATA_STREAM &stream, int16_t version) override;
    bool resolve(DATABASE &database) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return transfer_info_kinds::next_sale_percentage; }
    bool refers_to_removed_club() const override { return is_removed_club(former_club); }

    // The pending bit of appearance money of the clause kind (0-3); 0 for another kind.
    static uint8_t clause_payment(uint8_t clause_kind);
    // What a later transfer's fee settles: the fee, the add-on clauses the transfer does
    // not carry (bit n for clause kind n in carried_clauses) and the instalments when it
    // has none.
    static uint8_t transfer_fee_payments(uint8_t carried_clauses, bool has_instalments);
    // The holding club receives a payment for the player: the share owed to the former
    // club, and the payments given no longer pending. A former club that is the holder
    // itself is owed nothing and nothing changes.
    int32_t receive_payment(const CLUB *holder, int32_t payment, uint8_t payments);
    // Once no payment is pending the record is done with.
    bool is_settled() const { return pending_payments == 0; }

    STORED_REFERENCE<CLUB> former_club;
    uint8_t sale_percentage = 0;
    uint8_t pending_payments = 0;
};

// Money owed to the player's former club once a condition on his games or goals is met.
class APPEARANCE_MONEY_INFO : public PLAYER_TRANSFER_INFO
{
public:
    // A sum after so many league games, after so many international games, per league
    // game for so many games, or after so many league goals.
    static constexpr uint8_t after_league_games = 0;
    static constexpr uint8_t after_international_games = 1;
    static constexpr uint8_t per_league_game = 2;
    static constexpr uint8_t after_league_goals = 3;

    APPEARANCE_MONEY_INFO() = default;
    APPEARANCE_MONEY_INFO(PERSON *player, CLUB *payee_club, uint8_t clause_kind, uint8_t target_count,
                          int32_t amount);

    bool load(DATA_STREAM &stream, int16_t version) override;
    bool resolve(DATABASE &database) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return transfer_info_kinds::appearance_money; }
    bool refers_to_removed_club() const override { return is_removed_club(payee_club); }
    bool is_appearance_money_for(int32_t person_index) const override;

    // A match the player played: counts it (or his league goals) by the clause and
    // answers what the buying club now owes the payee, 0 when nothing.
    int32_t count_match(bool league_game, bool international_game, int32_t league_goals);
    // Once the clause has paid out in full the record is done with.
    bool is_paid_out() const { return count_so_far >= target_count; }

    STORED_REFERENCE<CLUB> payee_club;
    int32_t clause_amount = 0;
    uint8_t target_count = 0;
    uint8_t count_so_far = 0;
    uint8_t clause_kind = 0;
};

// The selling club's right to buy the player back at a set fee.
class PLAYER_BUY_BACK_INFO : public PLAYER_TRANSFER_INFO
{
public:
    PLAYER_BUY_BACK_INFO() = default;
    PLAYER_BUY_BACK_INFO(PERSON *player, CLUB *buying_club, int32_t fee);

    bool load(DATA_STREAM &stream, int16_t version) override;
    bool resolve(DATABASE &database) override;
    bool save(DATA_STREAM &stream) const override;
    uint8_t get_kind() const override { return transfer_info_kinds::buy_back; }
    bool refers_to_removed_club() const override { return is_removed_club(buying_club); }

    int32_t buy_back_fee = 0;
    STORED_REFERENCE<CLUB> buying_club;
};
