// The checks of a headless run that the transfer market keeps its books and its rules:
// once a day (at the first pass of each new day) and at the end of the run. Each failed
// check is kept as one line "market: <what>: <details> on DD/MM/YYYY"; the run fails on
// any.
#pragma once

#include "foundation/qv_date.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CLUB;
class CLUB_FINANCE;
class DATABASE;
class PAST_TRANSFER;
class PERSON;
class TEAM_BASE;
class TRANSFER_MANAGER;
class TRANSFER_OFFER;

class MARKET_WATCH
{
public:
    // Shown the game before every pass while a game is in progress.
    void watch();
    // Every check once more, at the end of the run or at a checkpoint.
    void finish();

    const std::vector<std::string> &get_failures() const { return failures; }
    // Each club, squad place, offer, payment and move looked at counts as one check.
    int64_t get_checks() const { return checks; }
    int32_t get_days_checked() const { return days_checked; }
    // What the market did, one line per association (its nation's code) and season
    // (from 1 July): the moves by kind, their fees, the money paid by flow and the club
    // contracts renewed and expired; then, for each season the run watched to its end
    // from its first fortnight at least, the association's activity against its floors.
    std::vector<std::string> describe_summary() const;

    // The activity of such a season in an association: the clubs of
    // its played leagues, its paid transfers, loans, free transfers and contract renewals
    // with the floors they are held to, and the median of the paid fees over the players'
    // values, of so many fees, with the ratios that bound it within its sampling error.
    struct ACTIVITY
    {
        int32_t clubs = 0;
        int32_t figures[4] = {};
        int32_t floors[4] = {};
        double median_ratio = 0;
        double median_low = 0;
        double median_high = 0;
        size_t ratios = 0;
    };
    // The least count of a kind of move a season of an association may show: its rate a
    // club of so many clubs, less two standard errors of a count of that size, none when
    // that is below one.
    static int32_t least_count(double rate, int32_t clubs);
    // The ratios, sorted, that bound their median within two standard errors: the ranks
    // (n - 2 sqrt(n)) / 2 from either end. Both 0 for none.
    static std::pair<double, double> median_bounds(const std::vector<double> &sorted);
    // By association and season ("ENG 2002-03").
    std::map<std::string, ACTIVITY> get_activity() const;

    // The signings of a season's top division: the paid transfers, loans and free
    // transfers its clubs brought in, each held to its floor, and the median of the paid
    // fees over the players' values held within its band.
    struct SIGNINGS
    {
        int32_t clubs = 0;
        int32_t figures[3] = {};
        double median_ratio = 0;
        size_t ratios = 0;
    };
    // The floors of a division of 20 clubs or more; a smaller one's are as many for each
    // of its clubs (Scotland's twelve sign 18 for a fee, 3 on loan, 6 on free transfers).
    static constexpr int32_t signing_floors[3] = {30, 5, 10};
    static constexpr int32_t full_division_clubs = 20;
    static int32_t signing_floor(int32_t kind, int32_t clubs);
    static constexpr double least_top_fee_ratio = 0.8;
    static constexpr double most_top_fee_ratio = 1.5;
    // Each way the signings fall short of their floors or band, none when they meet them.
    static std::vector<std::string> judge_signings(const SIGNINGS &signings);
    // By association and season, for each season watched to its end.
    std::map<std::string, SIGNINGS> get_top_signings() const;

private:
    // A club's money as the last check saw it.
    struct BOOKS
    {
        const void *finance = nullptr;
        int64_t balance = 0;
        int64_t income = 0;
        int64_t expense = 0;
        int64_t bought = 0;
        int64_t sold = 0;
    };
    struct SUMMARY
    {
        // Transfer, exchange, loan, trial, release, free transfer, any other move.
        int32_t moves[7] = {};
        int64_t fees = 0;
        // The transfers for a fee above 0.
        int32_t paid = 0;
        // Fees, instalments, add-ons and shares passed on to a former club.
        int64_t money[4] = {};
        int32_t renewed = 0;
        int32_t expired = 0;
        // The clubs of its played leagues seen in the season, by unique id.
        std::set<int32_t> clubs;
        // Each paid transfer's fee over the player's value before he moved, where he had one.
        std::vector<double> fee_ratios;
    };
    static ACTIVITY measure(const SUMMARY &summary);
    static SIGNINGS measure_signings(const SUMMARY &summary);
    // The summary of the top division of the club's association for the day's season,
    // none when the club's first team plays in no played top division.
    SUMMARY *top_summary_of(const TEAM_BASE *team, const QV_SHORT_DATE &day);
    // Whether the watch saw the season to its last day (30 June), nearly whole.
    bool is_whole_season(const std::string &key) const;
    // A person's club contract as the last look saw it.
    struct HELD_CONTRACT
    {
        const void *employer = nullptr;
        uint32_t end = 0;
        std::string association;
    };
    // A completed move, as the history keeps it.
    using MOVE_KEY = std::tuple<int32_t, uint32_t, uint8_t, const void *, const void *>;

    void check_all(const DATABASE &database, TRANSFER_MANAGER &market, const QV_SHORT_DATE &today);
    void check_money(const DATABASE &database, const TRANSFER_MANAGER &market);
    void check_squads(const DATABASE &database, TRANSFER_MANAGER &market);
    void check_moves(TRANSFER_MANAGER &market, const QV_SHORT_DATE &today);
    // A moved player's value as the last look saw it, before he moved; his value now when
    // the last look did not see him.
    int32_t value_before(const PAST_TRANSFER *move) const;
    void note_dated_moves(TRANSFER_MANAGER &market, const QV_SHORT_DATE &today);
    void check_squad_limits(const CLUB *club);
    void check_amounts(TRANSFER_MANAGER &market);
    void check_bookkeeping(const DATABASE &database, TRANSFER_MANAGER &market, const QV_SHORT_DATE &today);
    // The last day an open offer may still be waiting on: its registration deadline, or for
    // an offer a human is to answer the close of the first window after it that ends it.
    static QV_SHORT_DATE deadline_of(TRANSFER_MANAGER &market, const TRANSFER_OFFER &offer);
    void check_shortlists(const DATABASE &database);
    // Every club of a played league keeps its books.
    void check_books(const DATABASE &database);
    // The seasons watched to their end: each association's moves, renewals and fees
    // against their floors.
    void check_activity();
    // The fault names the failure when its text changes from one look to the next.
    void fail(const char *invariant, const std::string &text, const std::string &fault = std::string());
    void count_contracts(const DATABASE &database, const QV_SHORT_DATE &today);
    SUMMARY &summary_of(const TEAM_BASE *team, const QV_SHORT_DATE &day);
    SUMMARY &summary_of(const CLUB *club, const QV_SHORT_DATE &day);

    const DATABASE *seen_database = nullptr;
    QV_SHORT_DATE last_day;
    QV_SHORT_DATE checking_day;
    bool seen_day = false;
    // By the club's unique id.
    std::map<int32_t, BOOKS> books;
    int64_t last_note = 0;
    std::set<MOVE_KEY> moves_seen;
    bool moves_primed = false;
    // Fees and instalments already paid: by offer serial, person and kind; instalments by
    // payer, payee, person and date. Each with the serial of the note that paid it.
    std::map<std::tuple<int32_t, int32_t, uint8_t, const void *, const void *, uint32_t>, int64_t> payments_seen;
    // The deadline each open offer had when first seen, by serial.
    std::map<int32_t, QV_SHORT_DATE> offer_deadlines;
    // A deal waiting for its date, by person, date and buying team: the day its buying
    // team's rules allowed from that date when the deal was first seen. A season's rules
    // set up anew may move a window's first day by a day or two after the deal was dated.
    struct DATED_MOVE
    {
        QV_SHORT_DATE date;
        QV_SHORT_DATE allowed;
    };
    std::map<std::tuple<int32_t, uint32_t, const void *>, DATED_MOVE> dated_moves;
    std::map<std::string, SUMMARY> summaries;
    // The same of the clubs of each association's top division, the moves by the club
    // that signed the person.
    std::map<std::string, SUMMARY> top_summaries;
    // The seasons ("2002-03"): the days of each the watch saw, and whether its last day
    // (30 June) was among them.
    std::map<std::string, std::pair<int32_t, bool>> seasons_watched;
    std::map<const PERSON *, HELD_CONTRACT> contracts_held;
    // Each player's value at the last look, by person index.
    std::vector<int32_t> values;
    // The persons who moved since the last look, whose contracts did not simply end.
    std::set<int32_t> moved_today;
    std::vector<std::string> failures;
    std::set<std::string> failed_once;
    int64_t checks = 0;
    int32_t days_checked = 0;
};
