// Appeals against bans: lodging one with its outcome, deciding the appeals due, applying
// a successful one, and dropping a retiring player's.
#include "competitions/discipline_appeal.h"

#include "competitions/comp.h"
#include "competitions/discipline.h"
#include "competitions/discipline_rules.h"
#include "competitions/fixture_reference.h"
#include "database/clubs/nation.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/booking_count.h"
#include "database/persons/player_ban.h"
#include "database/record_lookup.h"
#include "foundation/error_reporter.h"
#include "foundation/random.h"
#include "news/kinds/discipline_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

// The nations whose associations hear appeals their own way.
constexpr int32_t lenient_nation = 769;
// Only for this nation does the outcome drawn from the strength of the case stand, so only here
// can a ban be lifted outright.
constexpr int32_t strict_nation = 772;
// An appeal here can succeed only against a ban whose time_length is above 60.
constexpr int32_t unbending_nation = 1649;

// Strictly later: equal dates give false, so an appeal dated on the processing day counts as due.
// The year decides first, so day 3 of 2001 is after day 360 of 2000.
bool is_after(const QV_SHORT_DATE &date, const QV_SHORT_DATE &other)
{
    return date.get_year() > other.get_year() ||
           (date.get_year() == other.get_year() && date.get_day_of_year() > other.get_day_of_year());
}

bool same_day(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    return a.get_year() == b.get_year() && a.get_day_of_year() == b.get_day_of_year();
}

// A person's reputation as his first reputation figure gives it.
int32_t reputation_of(PERSON *person)
{
    if (const PLAYER *player = PERSON::as_player(person))
        return player->get_world_reputation();
    if (const NON_PLAYER *staff = PERSON::as_non_player(person))
        return staff->get_world_reputation();
    // A person who is neither kind counts as 0, which adds nothing to the weight of a case.
    return 0;
}

// Gives -1 for a missing team or nation. That matches none of the nation constants, and appeal_ban
// tests for it with nation < 0.
int32_t nation_id(const TEAM *team)
{
    const NATION *nation = team ? team->get_nation() : nullptr;
    return nation ? nation->get_unique_id() : -1;
}

} // namespace

// The order and widths must stay in step with unpack. A ban_index of -1 is written as byte 255.
bool BAN_APPEAL::pack(DATA_STREAM &stream) const
{
    return stream.write_long(person_index) && stream.write_char(uint8_t(ban_index)) &&
           decision_date.pack(stream) && stream.write_char(outcome) && stream.write_short(reduction);
}

bool BAN_APPEAL::unpack(DATA_STREAM &stream)
{
    return stream.read_long(person_index) && stream.read_char(ban_index) && decision_date.unpack(stream) &&
           stream.read_char(outcome) && stream.read_short(reduction);
}

// Copies the ban's marks instead of holding a pointer to it, since the ban may be served or lifted
// before the decision day. The competition and team pointers are only compared, not followed.
void BAN_APPEAL::keep_ban(const PLAYER_BAN &ban)
{
    ban_reason = ban.reason;
    ban_rule = ban.rule;
    ban_count = ban.reason_count;
    ban_start = ban.until_date;
    const SHORT_FIXTURE *match = ban.get_match();
    has_match = match != nullptr;
    if (match) {
        match_date = match->date;
        match_comp = match->get_comp();
        match_team = match->team;
        match_opponent = match->opponent;
    }
}

// Whether a match is present is compared first, so a null match further down means that neither
// side has one and the other marks are enough.
bool BAN_APPEAL::is_for_ban(const PLAYER_BAN &ban) const
{
    if (ban.reason != ban_reason || ban.rule != ban_rule || ban.reason_count != ban_count ||
        !same_day(ban.until_date, ban_start) || (ban.get_match() != nullptr) != has_match)
        return false;
    const SHORT_FIXTURE *match = ban.get_match();
    return !match || (same_day(match->date, match_date) && match->get_comp() == match_comp &&
                      match->team == match_team && match->opponent == match_opponent);
}

// The side matters as well as the day and competition: the same match seen from the opponent has
// team and opponent swapped and does not fit.
bool is_sending_off_ban_for(const PLAYER_BAN &ban, const SHORT_FIXTURE &match)
{
    const SHORT_FIXTURE *own = ban.get_match();
    return ban.reason == ban_reasons::sending_off && own && same_day(own->date, match.date) &&
           own->get_comp() == match.get_comp() && own->team == match.team && own->opponent == match.opponent;
}

// The appeal joins the pending list before its outcome is known, and the later early returns leave
// it there. A false result can therefore still mean a dismissed appeal that
// process_pending_appeals will announce on its date.
bool DISCIPLINE::appeal_ban(PERSON *player, PLAYER_BAN *ban)
{
    if (!player) {
        report_error(true, "DISCIPLINE::appeal_ban - NULL player.", 0);
        return false;
    }
    if (!ban) {
        report_error(true, "DISCIPLINE::appeal_ban - NULL ban.", 0);
        return false;
    }
    const ACTUAL_PLAYER *actual = PERSON::as_actual_player(player);
    // The generator is made for the appeal from the game's seeded source, so that a loaded
    // game decides an appeal as the saved one would have.
    RANDOM random;

    const DATABASE *database = get_database();
    const QV_SHORT_DATE today =
        database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE(0, 1900);
    auto *appeal = new BAN_APPEAL;
    appeal->person_index = player->get_index();
    // A player who is not an ACTUAL_PLAYER gets -1, which process_pending_appeals reports and
    // drops.
    appeal->ban_index = int8_t(actual ? actual->get_ban_index(ban) : -1);
    // A draw of 0 dates the decision today, so it may fall due at once.
    appeal->decision_date = today.add_days(int16_t(random.get_number(4)));
    appeal->keep_ban(*ban);
    // Until the list accepts it the appeal belongs to this method, so a failed add must delete it.
    // Afterwards the pointer is used only to fill in the entry the list holds.
    if (pending_appeals.add(appeal) < 0) {
        delete appeal;
        return false;
    }
    const bool violent = ban->offence_grade == 3;
    if (violent)
        appeal->outcome = appeal_outcomes::dismissed;

    // A club team that is not a TEAM becomes null here and ends in the dismissal below. A team
    // without a manager of its own borrows its owner's.
    TEAM *team = dynamic_cast<TEAM *>(player->get_club_team());
    PERSON *manager = team ? team->get_manager() : nullptr;
    if (!manager && team && team->get_owner())
        manager = team->get_owner()->get_manager();
    if (!team || !manager) {
        appeal->outcome = appeal_outcomes::dismissed;
        return false;
    }
    const int32_t team_reputation = team->get_reputation();
    const int32_t manager_reputation = reputation_of(manager);
    // The level serves only the test for grade 3 offences below. A team at 3000 with a manager at
    // 5000 gets 3 + 1 = 4 and escapes that test; with a manager at 4000 it stays at 3 and faces
    // it.
    int32_t level = team_reputation > 6750 ? 7 : team_reputation > 4250 ? 5 : team_reputation > 2000 ? 3 : 2;
    if (manager_reputation > 6750)
        level += 3;
    else if (manager_reputation > 4250)
        level += 1;
    // The lower the team's reputation, the likelier the draw exceeds it and the appeal ends here.
    if (level <= 3 && violent && random.get_number(10000) > team_reputation) {
        appeal->outcome = appeal_outcomes::dismissed;
        return false;
    }

    const PLAYER *as_player = PERSON::as_player(player);
    const int32_t aggression = as_player ? as_player->get_aggression() : 0;
    const int32_t dirtiness = as_player ? as_player->get_dirtiness() : 0;
    const int32_t personality = player->get_attribute_5();
    // Reputation speaks for the case and conduct against it. With team 5000, manager 4000,
    // aggression 15, dirtiness 10 and personality 5, the weight is 7000, conduct 20 and the
    // strength 7000 - 2500 = 4500, the middle band. A player above 5250 has conduct 30, and 7000 -
    // 3750 = 3250 falls into the lowest band, as the limits are exclusive.
    const int32_t weight = int32_t(manager_reputation * 0.5 + team_reputation);
    int32_t conduct = aggression + dirtiness - personality;
    if (reputation_of(player) > 5250)
        conduct = int32_t(conduct * 1.5);
    const int32_t case_strength = weight - 125 * conduct;
    // The outcome starts as lifted, and each weaker band makes a reduction likelier: one draw in
    // three, then all but one in twenty, then all but one in fifty.
    if (case_strength > 6250) {
        if (random.get_number(3) == 0)
            appeal->outcome = appeal_outcomes::reduced;
    } else if (case_strength > 3250) {
        if (random.get_number(20) != 0)
            appeal->outcome = appeal_outcomes::reduced;
    } else if (random.get_number(50) != 0) {
        appeal->outcome = appeal_outcomes::reduced;
    }
    // For any other nation, and for a team with none, the bands' result gives way to reduced, and
    // the bars below settle whether anything comes off.
    const int32_t nation = nation_id(team);
    if (nation != strict_nation)
        appeal->outcome = appeal_outcomes::reduced;

    if (appeal->outcome == appeal_outcomes::reduced) {
        // A higher s raises both bars, so the appeal is harder to win. Aggression 15, dirtiness 10
        // and personality 5 give 10 * (225 + 100 - 25) = 3000; an offence of grade 1 then takes
        // off 4000, leaving -1000, and one of grade 2 takes off 2000, leaving 1000.
        int32_t s = 10 * (aggression * aggression + dirtiness * dirtiness - personality * personality);
        if (ban->offence_grade <= 2)
            s -= 6000 - 2000 * ban->offence_grade;
        // Both bars are drawn before any branch is chosen. Moving a draw into its branch would
        // shift the random sequence for what follows.
        const int32_t first_bar = random.get_number(12500) + s + 3250;
        const int32_t second_bar = random.get_number(15000) + s + 4250;
        const int32_t matches = ban->matches;
        if (ban->time_length > 60) {
            static const int16_t days_off[5] = {40, 30, 20, 10, 10};
            // The reduction is in days here, and the draw's bound must match the table's size. The
            // repeated 10 makes the smallest cut the likeliest.
            appeal->reduction = days_off[random.get_number(5)];
        } else if (matches > 3 && nation != unbending_nation && team_reputation > first_bar) {
            if (nation < 0)
                appeal->outcome = appeal_outcomes::dismissed;
            else if (nation == lenient_nation)
                appeal->reduction = 1;
            else if (nation == strict_nation || matches > 5)
                appeal->reduction = int16_t(random.get_number(2) + 1);
            else
                appeal->reduction = 1;
        } else if (matches <= 2 || nation == unbending_nation || team_reputation <= second_bar) {
            // Bans of more than three matches that missed the first bar also come here, for a
            // second chance against the other bar. Bans of one or two matches are not shortened.
            appeal->outcome = appeal_outcomes::dismissed;
        } else {
            appeal->reduction = 1;
        }
    }
    // A lifted ban keeps the -1 the field began with, so only a reduced one carries an amount.
    if (appeal->outcome == appeal_outcomes::dismissed)
        appeal->reduction = -1;
    return appeal->outcome != appeal_outcomes::dismissed;
}

void DISCIPLINE::process_pending_appeals(const QV_SHORT_DATE *date)
{
    if (!date) {
        report_error(true, "DISCIPILNE::process_pending_appeals - NULL date.", 0);
        return;
    }
    // Every appeal due by the date, so that one lodged after the day's step is not missed.
    for (int32_t i = pending_appeals.get_count() - 1; i >= 0; --i) {
        BAN_APPEAL *appeal = pending_appeals.get(i);
        if (!appeal) {
            pending_appeals.remove(i, true, true);
            continue;
        }
        if (is_after(appeal->decision_date, *date))
            continue;
        // An appeal that cannot be decided is reported once and dropped.
        PERSON *person = find_person_at(appeal->person_index);
        if (!person) {
            report_error(true, "DISCIPLINE::process_pending_appeals - Person in BAN_APPEAL is NULL.", 0);
            pending_appeals.remove(i, true, true);
            continue;
        }
        ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
        if (!player) {
            report_error(
                true, "DISCIPLINE::process_pending_appeals - Person in BAN_APPEAL is not ACTUAL_PLAYER.", 0);
            pending_appeals.remove(i, true, true);
            continue;
        }
        if (appeal->ban_index < 0) {
            report_error(
                true,
                "DISCIPLINE::process_pending_appeals - Ban in BAN_APPEAL is NULL (or at least invalid).", 0);
            pending_appeals.remove(i, true, true);
            continue;
        }
        // The ban is looked for by what it is: bans before it may have been served or
        // lifted since. One served or lifted itself leaves nothing to decide.
        PLAYER_BAN *ban = nullptr;
        for (int32_t b = 0; b < player->get_ban_count() && !ban; ++b) {
            PLAYER_BAN *candidate = player->get_ban(b);
            if (candidate && appeal->is_for_ban(*candidate)) {
                ban = candidate;
                // The index is brought up to date because process_successfully_appealed_ban
                // refuses an appeal whose index differs from the ban's present place.
                appeal->ban_index = int8_t(b);
            }
        }
        if (ban) {
            // The news is made up before the outcome is applied, since applying it may remove the
            // ban the item is built from. Without a team or news manager the outcome still takes
            // effect.
            TEAM_BASE *team = player->get_club_team();
            NEWS *news = get_news();
            BAN_APPEAL_NEWS item;
            if (team && news && item.setup(player, ban, appeal, 1))
                news->send_news_to_team(item, team);
            if (appeal->outcome != appeal_outcomes::dismissed)
                process_successfully_appealed_ban(player, ban, appeal);
        }
        pending_appeals.remove(i, true, true);
    }
}

// Every check comes before the first change, so a refused call leaves the ban as it was.
void DISCIPLINE::process_successfully_appealed_ban(PERSON *person, PLAYER_BAN *ban, const BAN_APPEAL *appeal)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!player) {
        report_error(true, "DISCIPLINE::process_successfully_appealed_ban - NULL player.", 0);
        return;
    }
    if (!ban) {
        report_error(true, "DISCIPLINE::process_successfully_appealed_ban - NULL player ban.", 0);
        return;
    }
    if (!appeal) {
        report_error(true, "DISCIPLINE::process_successfully_appealed_ban - NULL appeal.", 0);
        return;
    }
    if (ban->rule >= rules.get_count() || !rules.get(ban->rule)) {
        report_error(
            true,
            "DISCIPLINE::process_successfully_appealed_ban - Ban has no (or invalid) discipline rules set.",
            0);
        return;
    }
    const PLAYER_BOOKING_COUNT *count = player->get_booking_count(ban->rule);
    if (!count || count->rule != ban->rule) {
        report_error(
            true,
            "DISCIPLINE::process_successfully_appealed_ban - booking count discpline rule index not same as "
            "the discipline rules index.",
            0);
        return;
    }
    if (appeal->ban_index != player->get_ban_index(ban)) {
        report_error(true,
                     "DISCIPLINE::process_successfully_appealed_ban - the appeal ban index differed from the "
                     "ban passed "
                     "into function?.",
                     0);
        return;
    }
    if (appeal->outcome != appeal_outcomes::lifted && appeal->outcome != appeal_outcomes::reduced)
        return;
    // A ban cut to nothing, or to what is already served, is over.
    if (ban->matches < 0) {
        // Negative matches mark a ban measured in time; if the time is negative too, there is
        // nothing to shorten. A ban of 70 cut by 40 stays with 30.
        if (ban->time_length < 0)
            return;
        if (appeal->outcome == appeal_outcomes::reduced)
            ban->time_length = int16_t(ban->time_length - appeal->reduction);
        if (appeal->outcome == appeal_outcomes::lifted || ban->time_length <= 0)
            player->remove_ban(ban);
        return;
    }
    if (appeal->outcome == appeal_outcomes::reduced)
        ban->matches = int8_t(std::max(ban->matches - appeal->reduction, 0));
    // A four-match ban with three served, cut by one, becomes three and is removed at once.
    if (appeal->outcome == appeal_outcomes::lifted || ban->matches_served >= ban->matches)
        player->remove_ban(ban);
}

void DISCIPLINE::process_retirement(const PERSON *player)
{
    if (!player) {
        report_error(true, "DISCIPLINE::process_retirement - NULL player!", 0);
        return;
    }
    // Appeals know the player only by index, which would otherwise still be looked up on the
    // decision day. Empty entries are cleared on the way.
    for (int32_t i = pending_appeals.get_count() - 1; i >= 0; --i) {
        const BAN_APPEAL *appeal = pending_appeals.get(i);
        if (!appeal || appeal->person_index == player->get_index())
            pending_appeals.remove(i, true, true);
    }
}
