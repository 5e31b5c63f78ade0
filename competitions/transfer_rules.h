// A rule group's transfer windows and close season, set up afresh for every season year.
// Window days are counted in a cycle of 52 weeks from the first day of a year's fixture
// calendar, so a window keeps its weekdays in every year.
#pragma once

#include "foundation/del_array.h"
#include "foundation/qv_date.h"

#include <cstdint>

class ACTUAL_COMP;
class NATION;
class CLUB;
class COMP;
class CONTRACT_OFFER;
class DATA_STREAM;
class PERSON;
class RAW_STRING;
class RULE_GROUP;
struct SQUAD_SELECTION_RULE;
class TEAM_BASE;
class TRANSFER_OFFER;
struct TRANSFER_OFFER_INFO;

// The kinds of window.
namespace window_kinds {
constexpr uint8_t general = 1;
constexpr uint8_t any_move = 2;
constexpr uint8_t from_abroad_or_upward = 3;
constexpr uint8_t from_abroad_to_top = 4;
constexpr uint8_t close_season = 5;
} // namespace window_kinds

// The kinds of transfer limit.
namespace transfer_limit_types {
constexpr uint8_t discovery_signings = 1;
constexpr uint8_t discovery_players = 2;
constexpr uint8_t non_eu_players = 3;
constexpr uint8_t foreign_players = 4;
constexpr uint8_t contract_clause = 5;
} // namespace transfer_limit_types

// The kinds of loan rule and of loan limit.
namespace loan_rule_kinds {
constexpr uint8_t lengths = 0;
constexpr uint8_t same_division_ban = 1;
constexpr uint8_t limit = 2;
constexpr uint8_t season_signings = 1;
constexpr uint8_t players_on_loan = 2;
} // namespace loan_rule_kinds

// What an offer breaking a transfer limit is refused with.
constexpr uint8_t transfer_limit_refusal = 41;

// A date as the rules give it: a day, a month 0-11 and a year of the template years, and
// a weekday 1-7 the date moves to the nearest of (0 none). Day 0 is no date.
struct TRANSFER_DATE_TEMPLATE
{
    int8_t weekday = 0;
    int8_t day = 0;
    int8_t month = 0;
    uint16_t year = 0;

    // The date years on (or back) from its template year.
    QV_SHORT_DATE in_year(int32_t years_on) const;
};

struct TRANSFER_WINDOW
{
    // Day numbers of the cycle; a window whose start is not before its end runs over the
    // cycle's end.
    int16_t start_day = 0;
    int16_t end_day = 0;
    uint8_t window_kind = 0;
    // The smallest and largest division level served; 255 none.
    uint8_t first_level = 255;
    uint8_t last_level = 255;
    // Its first and last days as the rules gave them, and the template year they were
    // given against.
    TRANSFER_DATE_TEMPLATE opens;
    TRANSFER_DATE_TEMPLATE closes;
    uint16_t template_year = 2000;

    bool contains_day(int16_t day) const;
    // The window's first and last dates the year the template year stands for; a last
    // day before the first falls in the year after. A window made of day numbers alone
    // counts them from the year's calendar start.
    void get_dates(uint16_t year, QV_SHORT_DATE &first, QV_SHORT_DATE &last) const;
    // The days of the window around the date: true, with its first and last date, when it
    // is open on the date; else false, with the first date of its next opening after it.
    bool find_dates(const QV_SHORT_DATE &date, QV_SHORT_DATE &first, QV_SHORT_DATE &last) const;

    // The answer find_dates gave last, for the day it was asked about and the window's
    // dates as they stood: every candidate of every transfer search asks it of the same
    // day. Not a part of the window; nothing reads it but find_dates.
    struct FOUND_DATES
    {
        bool known = false;
        int16_t day = 0;
        uint16_t year = 0;
        int16_t start_day = 0;
        int16_t end_day = 0;
        TRANSFER_DATE_TEMPLATE opens;
        TRANSFER_DATE_TEMPLATE closes;
        uint16_t template_year = 0;
        bool open = false;
        // Whether first and last were given: neither is when no opening follows the day.
        bool given = false;
        QV_SHORT_DATE first;
        QV_SHORT_DATE last;
    };
    mutable FOUND_DATES found;

private:
    bool work_out_dates(const QV_SHORT_DATE &date, QV_SHORT_DATE &first, QV_SHORT_DATE &last, bool &given) const;
};

// The competition a rule is for is kept by its id, never by its record: a new game puts
// running competitions in place of the world's records after the rules are made, and a
// rule holding the old record would match no competition until the next season.
constexpr int32_t any_comp = -1;

// A limit on a club's transfers, for one competition or (any_comp) any.
struct TRANSFER_RULE
{
    uint8_t kind = 0;
    uint8_t type = 0;
    uint8_t limit = 0;
    int32_t comp_id = any_comp;
};

// A loan rule: the lengths allowed to a class of player (the value is the class), a ban
// on loans within a division (the value is the flag, 1 active) or a loan limit (the value
// is the limit kind).
struct LOAN_RULE
{
    uint8_t kind = 0;
    int32_t comp_id = any_comp;
    uint8_t value = 0;
    uint8_t limit = 0;
    uint16_t lengths = 0;
};

// When a work permit is decided on (delay 0 fourteen days, 1 thirty days, 2 the same
// day) and what the player is measured by against the threshold.
struct WORK_PERMIT_RULES
{
    uint8_t key = 0;
    uint8_t delay = 0;
    uint8_t measure = 0;
    int32_t threshold = 0;
    int32_t extra = 0;
};

// A pending work-permit application as the rule that decides it sets it up.
struct WORK_PERMIT_APPLICATION
{
    QV_DATE decision_date;
    uint8_t key = 0;
    uint8_t delay = 0;
    uint8_t measure = 0;
    int32_t threshold = 0;
    int32_t extra = 0;
};

// A draft of a league: its competition, two values with their days and two bytes the
// transfer market's draft reads.
struct TRANSFER_DRAFT_RULE
{
    int32_t comp_id = 0;
    uint16_t first_value = 0;
    int16_t first_day = 0;
    uint16_t second_value = 0;
    int16_t second_day = 0;
    uint8_t first_byte = 0;
    uint8_t second_byte = 0;

    // The date's count of days from the template year's calendar start.
    void set_first_day(int32_t weekday, int32_t day, int32_t month, uint16_t year);
    void set_second_day(int32_t weekday, int32_t day, int32_t month, uint16_t year);
    // The fields in order.
    bool pack(DATA_STREAM &stream) const;
    bool unpack(DATA_STREAM &stream);
};

class TRANSFER_RULES
{
public:
    // The length of the cycle of day numbers.
    static constexpr int16_t cycle_days = 364;

    TRANSFER_RULES() = default;
    virtual ~TRANSFER_RULES() = default;
    TRANSFER_RULES(const TRANSFER_RULES &) = delete;
    TRANSFER_RULES &operator=(const TRANSFER_RULES &) = delete;

    // Rebuilds the rules for the season year and fixes the rule group's season dates.
    void setup_for_year(uint16_t season_year);
    // The association's own rules, added through the adders; none in the base.
    virtual void setup_rules(uint16_t season_year) {}
    // The transfer manager's rules for nations that have none of their own.
    void setup_default();

    // The program-wide year whose calendar start the day numbers are counted from.
    static void set_transfer_template_year(uint16_t year);
    static uint16_t get_transfer_template_year();
    // With a weekday 1-7 the date is taken in the year given (a template year) and moved
    // to the nearest such weekday; with 0 the year moves by as many years as the season
    // year lies from the template year. Either way the count comes back into the cycle.
    int16_t date_to_day(int32_t weekday, int32_t day, int32_t month, uint16_t year) const;
    static QV_SHORT_DATE day_to_date(int16_t day);
    // Any count of days into 0 to 364.
    static int16_t bring_into_cycle(int32_t count);

    void add_window(int32_t start_weekday, int32_t start_day, int32_t start_month, uint16_t start_year,
                    int32_t end_weekday, int32_t end_day, int32_t end_month, uint16_t end_year,
                    uint8_t window_kind, uint8_t first_level, uint8_t last_level);
    void add_close_season(int32_t start_weekday, int32_t start_day, int32_t start_month, uint16_t start_year,
                          int32_t end_weekday, int32_t end_day, int32_t end_month, uint16_t end_year);

    // The day after the first close season ends (20 August without one).
    QV_SHORT_DATE get_season_start_date(uint16_t season_year) const;
    // The day before the first close season begins (20 May of the next year without one).
    QV_SHORT_DATE get_season_end_date(uint16_t season_year) const;
    // The month of the day 15 days into the first close season; 5 without one. Kept once
    // worked out.
    uint8_t get_close_season_month();

    // Every adder appends; a competition id the world does not hold (or -1) gives a
    // record for any competition.
    void add_loan_length_rule(uint16_t lengths, uint8_t player_class);
    void add_same_division_loan_ban(uint8_t flag, int32_t comp_id);
    void add_loan_limit(uint8_t limit_kind, uint8_t limit, int32_t comp_id);
    void add_transfer_limit(uint8_t type, uint8_t limit, int32_t comp_id);
    void add_work_permit_rule(uint8_t key, uint8_t delay, uint8_t measure, int32_t threshold, int32_t extra);
    // The list of the rules of the North American drafts.
    void add_draft(const TRANSFER_DRAFT_RULE &draft);

    // Windows. The team is the buying team, the person the one moving; none for the date
    // means today. A reason is 1 for the next window, 2 for the next window after a loan
    // ends, 4 for the day after a loan ends.
    bool window_applies(const TRANSFER_WINDOW &window, const TEAM_BASE *team, const PERSON *person) const;
    QV_DATE get_next_transfer_date(const TEAM_BASE *team, const PERSON *person, const QV_DATE *from,
                                   uint8_t *reason) const;
    // The last day of the open window that serves the move; 30 days on when none is open.
    QV_DATE get_open_window_end(const TEAM_BASE *team, const PERSON *person) const;
    // The start of the next close season (today without one); with both flags, the first
    // transfer date from then.
    QV_DATE get_next_close_season_date(const TEAM_BASE *team, bool chain, const PERSON *person,
                                       bool flag) const;
    bool has_general_window() const;

    // Loans.
    bool player_in_loan_class(const PERSON *person, uint8_t player_class) const;
    const LOAN_RULE *find_loan_length_rule(const PERSON *person) const;
    uint16_t get_loan_lengths(const PERSON *person) const;
    // How likely the rules let the team borrow the person: 80, or 255 when they forbid it.
    // No rule forbids a loan.
    virtual uint8_t judge_loan(const PERSON *person, const TEAM_BASE *team) const { return 80; }
    static void get_loan_length_message(uint8_t player_class, RAW_STRING &output);

    // Limits: the first of the competition's (or its parent's), else the first for any
    // competition.
    const TRANSFER_RULE *find_non_eu_limit(const COMP *comp) const;
    const TRANSFER_RULE *find_foreign_limit(const COMP *comp) const;
    const TRANSFER_RULE *find_contract_clause_rule() const;
    // The checks answer 0 when the move keeps within the limits, else a nonzero result
    // with the broken limit written as a restriction.
    int32_t check_offer(const TRANSFER_OFFER &offer, const TEAM_BASE *team, uint8_t &refusal,
                        SQUAD_SELECTION_RULE &restriction) const;
    // A deal that waits for the windows moves its players into the team only while a
    // window that serves each is open today.
    bool is_window_open_for(const TRANSFER_OFFER &offer, const TEAM_BASE *team) const;
    int32_t check_discovery_limits(const TEAM_BASE *team, SQUAD_SELECTION_RULE *restriction) const;
    int32_t check_foreign_limits(const TRANSFER_OFFER *offer, const TEAM_BASE *team, const PERSON *person,
                                 SQUAD_SELECTION_RULE *restriction) const;
    int32_t check_loan_limits(const TEAM_BASE *buying_team, const TEAM_BASE *team, const PERSON *person,
                              SQUAD_SELECTION_RULE *restriction) const;
    void count_loan_signing(CLUB &club, const TRANSFER_OFFER *offer) const;
    void count_discovery_signing(CLUB &club, const TRANSFER_OFFER &offer) const;
    // What the offer screens show of the rules.
    void fill_offer_info(TRANSFER_OFFER_INFO &info, const TEAM_BASE *selling_team,
                         const CLUB *selling_club) const;
    void fill_offer_restrictions(TRANSFER_OFFER_INFO &info);

    // Work permits, under the rules of the rule group's nation.
    bool needs_work_permit(const PERSON *person) const;
    const WORK_PERMIT_RULES *find_work_permit_rule(uint8_t key) const;
    // False, the application as it was, when no rule has the key.
    bool set_work_permit_decision(WORK_PERMIT_APPLICATION &application, uint8_t key) const;
    bool meets_work_permit_rule(const PERSON *person, uint8_t key) const;
    bool check_work_permit(const PERSON *person, const CONTRACT_OFFER *offer, uint8_t key) const;
    // 255 the move is out of the question, 80 nothing stands in its way, 60 a permit is
    // needed and would be granted.
    uint8_t rate_transfer(const PERSON *person, const TEAM_BASE *team, int32_t value) const;
    uint8_t rate_loan(const PERSON *person, const TEAM_BASE *team) const;

    int32_t get_transfer_limit_count() const { return transfer_limits.get_count(); }
    int32_t get_loan_rule_count() const { return loan_rules.get_count(); }
    int32_t get_work_permit_rule_count() const { return work_permit_rules.get_count(); }
    int32_t get_draft_count() const { return drafts.get_count(); }
    const TRANSFER_DRAFT_RULE *get_draft(int32_t index) const { return drafts.get(index); }

    RULE_GROUP *get_rule_group() const { return rule_group; }
    void set_rule_group(RULE_GROUP *group) { rule_group = group; }
    uint16_t get_year() const { return year; }
    // The option byte the rules are made with and the default set-up sets again: 1.
    uint8_t get_default_flag() const { return default_flag; }
    int8_t get_window_count() const { return windows.get_count(); }
    const TRANSFER_WINDOW *get_window(int32_t index) const { return windows.get(index); }

protected:
    // An association's rules may make the option byte something else.
    void set_default_flag(uint8_t value) { default_flag = value; }

private:
    const TRANSFER_WINDOW *find_close_season() const;
    // The first limit of the type for the competition or its parent, else for any.
    const TRANSFER_RULE *find_limit(uint8_t type, const COMP *comp) const;
    // The first loan limit of the kind whose competition is the one given (none: any).
    const LOAN_RULE *find_loan_limit(uint8_t limit_kind, const COMP *comp) const;
    const LOAN_RULE *find_same_division_ban(const COMP *comp) const;
    const NATION *get_rules_nation() const;

    DEL_ARRAY<TRANSFER_WINDOW *, int8_t> windows;
    DEL_ARRAY<TRANSFER_RULE *, int8_t> transfer_limits;
    DEL_ARRAY<LOAN_RULE *, int8_t> loan_rules;
    DEL_ARRAY<TRANSFER_DRAFT_RULE *, int8_t> drafts;
    RULE_GROUP *rule_group = nullptr;
    uint8_t close_season_month = 255;
    DEL_ARRAY<WORK_PERMIT_RULES *, int8_t> work_permit_rules;
    // The template year until a set-up names a season, so the default rules' dates stay
    // in the years they are given in.
    uint16_t year = 2000;
    uint8_t default_flag = 1;
};
