/*
 * Runs the friendlies of a game: it takes proposals, collects the invited sides' answers, and
 * turns a fully accepted proposal into real matches or calls it off. process_day is the daily step
 * that releases news, expires proposals, arranges new ones and moves running tournaments on. The
 * proposals list owns its entries, and the answering methods take the caller's pointer by
 * reference because an answer can destroy the proposal and null that pointer. Tournaments belong
 * to the competition table, while this class keeps plain pointers to them. save and read_file
 * share one field order, with later sections read according to the file's version.
 */
#include "competitions/friendly_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/friendly_comp.h"
#include "competitions/friendly_cup.h"
#include "competitions/friendly_league.h"
#include "competitions/proposed_friendly.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "game/game.h"
#include "news/kinds/friendly_news.h"
#include "news/news.h"

#include <algorithm>

namespace {

// The largest reputation lead an invited side may have over the organiser. A lead of 1500 still
// accepts, 1501 declines.
constexpr int32_t invitation_range = 1500;
// Base year for the international dates; a year offset of 1 gives 2001.
constexpr int16_t template_year = 2000;
// The lists in a saved team record carry a one-byte count, so 255 is the most it can state.
constexpr size_t byte_list_limit = 255;

// Falls back to a default date when there is no database, so callers need no check of their own.
QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Negative, zero or positive in the usual way. The day of the year counts just within equal years,
// so the last day of 2004 comes before the first of 2005.
int32_t compare_dates(const QV_SHORT_DATE &a, const QV_SHORT_DATE &b)
{
    if (a.get_year() != b.get_year())
        return a.get_year() < b.get_year() ? -1 : 1;
    if (a.get_day_of_year() != b.get_day_of_year())
        return a.get_day_of_year() < b.get_day_of_year() ? -1 : 1;
    return 0;
}

// A missing team gives -1, so it sorts ahead of teams with indexes from 0 up, and two missing
// teams compare as equal.
int32_t table_index_of(const TEAM_BASE *team)
{
    return team ? team->get_index() : -1;
}

// First date, then the organiser's table index.
int32_t compare_proposals(const PROPOSED_FRIENDLY &a, const PROPOSED_FRIENDLY &b)
{
    const int32_t by_date = compare_dates(a.get_first_date(), b.get_first_date());
    if (by_date != 0)
        return by_date;
    const int32_t first = table_index_of(a.organiser);
    const int32_t second = table_index_of(b.organiser);
    return first < second ? -1 : (first > second ? 1 : 0);
}

// Orders by the home and away pair and leaves the year out, so repeated games of one pairing stand
// side by side whatever their years.
bool recent_before(const RECENT_NATION_GAME &a, const RECENT_NATION_GAME &b)
{
    if (a.home_nation_id != b.home_nation_id)
        return a.home_nation_id < b.home_nation_id;
    return a.away_nation_id < b.away_nation_id;
}

// Sides of one club or one nation answer each other at once.
bool same_owner(const TEAM *a, const TEAM *b)
{
    // Two sides that both lack an owner do not count as sharing one; without that test their null
    // owners would compare equal.
    return a && b && a->get_owner() && a->get_owner() == b->get_owner();
}

bool is_human_run(const TEAM_BASE *team)
{
    // A null team, or one that is not a TEAM, fails the cast and counts as not human-run.
    const auto *side = dynamic_cast<const TEAM *>(team);
    return side && side->is_human_managed(false);
}

int32_t reputation_of(const TEAM *team)
{
    return team ? team->get_reputation() : 0;
}

bool write_team(const TEAM_BASE *team, DATA_STREAM &stream)
{
    return DATABASE::write_team_reference(team, stream, 0, false);
}

// Success and a null team can go together: a stored empty reference is valid. It fails when the
// reference cannot be read or names a record that is not a TEAM.
bool read_team(TEAM *&team, DATA_STREAM &stream)
{
    team = nullptr;
    DATABASE *database = get_database();
    TEAM_BASE *read = nullptr;
    if (!database || !database->read_team_reference(read, stream))
        return false;
    team = dynamic_cast<TEAM *>(read);
    return !read || team;
}

// Writes the team, the count of friendlies, two dates, then two lists, each after its own count
// byte. read_record takes them back in the same order, so a change here needs the same change
// there. The tour nation is left to a later section of the file.
bool write_record(const AVAILABLE_FRIENDLY_TEAM &record, DATA_STREAM &stream)
{
    if (!write_team(record.team, stream) || !stream.write_char(static_cast<uint8_t>(record.friendlies_arranged)) ||
        !record.available_from.pack(stream) || !record.available_until.pack(stream))
        return false;
    // The capped number is used both as the count and as the loop's end, so the reader finds
    // exactly as many entries as the count states.
    const size_t busy = std::min(record.busy_dates.size(), byte_list_limit);
    if (!stream.write_char(static_cast<uint8_t>(busy)))
        return false;
    for (size_t i = 0; i < busy; ++i)
        if (!record.busy_dates[i].pack(stream))
            return false;
    const size_t opponents = std::min(record.opponents.size(), byte_list_limit);
    if (!stream.write_char(static_cast<uint8_t>(opponents)))
        return false;
    for (size_t i = 0; i < opponents; ++i)
        if (!write_team(record.opponents[i], stream))
            return false;
    return true;
}

// A failure can leave the record half filled, so the caller must discard it, as read_file does.
// The one count variable serves both lists in turn.
bool read_record(AVAILABLE_FRIENDLY_TEAM &record, DATA_STREAM &stream)
{
    uint8_t count = 0;
    if (!read_team(record.team, stream) || !stream.read_char(record.friendlies_arranged) ||
        !record.available_from.unpack(stream) || !record.available_until.unpack(stream) || !stream.read_char(count))
        return false;
    record.busy_dates.assign(count, QV_SHORT_DATE());
    for (QV_SHORT_DATE &date : record.busy_dates)
        if (!date.unpack(stream))
            return false;
    if (!stream.read_char(count))
        return false;
    record.opponents.assign(count, nullptr);
    for (TEAM *&team : record.opponents)
        if (!read_team(team, stream))
            return false;
    return true;
}

} // namespace

// Strict ordering for the available teams: nation id ascending, then reputation descending, then
// table index. Records without a team go last and tie with each other; a team without a nation
// uses id -1. Within one nation, a side with reputation 6000 precedes one with 4000.
bool compare_available_teams(const AVAILABLE_FRIENDLY_TEAM &a, const AVAILABLE_FRIENDLY_TEAM &b)
{
    if (!a.team || !b.team)
        return a.team && !b.team;
    const NATION *first = a.team->get_nation();
    const NATION *second = b.team->get_nation();
    const int32_t first_id = first ? first->get_unique_id() : -1;
    const int32_t second_id = second ? second->get_unique_id() : -1;
    if (first_id != second_id)
        return first_id < second_id;
    if (a.team->get_reputation() != b.team->get_reputation())
        return a.team->get_reputation() > b.team->get_reputation();
    return a.team->get_index() < b.team->get_index();
}

FRIENDLY_MANAGER::FRIENDLY_MANAGER() = default;

FRIENDLY_MANAGER::~FRIENDLY_MANAGER() = default;

void FRIENDLY_MANAGER::create_friendly_comp(ARRAY<ACTUAL_COMP *, int32_t> &comps, bool loading)
{
    auto *comp = new FRIENDLY_COMP;
    // A negative result means the array did not take the pointer, so it is deleted here and
    // friendly_comp ends up null. Otherwise the competition is left to the array.
    if (comps.add(comp) < 0) {
        delete comp;
        comp = nullptr;
    }
    friendly_comp = comp;
}

// friendly_comp must be found before the dates are added, because add_international_date uses it
// to choose whether to enter them in the calendar. The list is cleared first so that the round ids
// start again from 0.
void FRIENDLY_MANAGER::setup_new_game()
{
    // The competition handed over may have given way to the world's record of it.
    friendly_comp = dynamic_cast<FRIENDLY_COMP *>(find_comp_by_id(friendly_comp_id));
    clubs_to_arrange = 0;
    reserved = 0;
    international_dates.clear();
    // The arguments are time, weekday, day, month and year offset. The eight calls get round ids 0
    // to 7 in this order, so moving one renumbers the others.
    add_international_date(1500, 4, 23, 7, 0);
    add_international_date(1500, 7, 2, 8, 0);
    add_international_date(1500, 7, 11, 10, 0);
    add_international_date(1930, 4, 15, 10, 0);
    add_international_date(1930, 4, 28, 1, 1);
    add_international_date(1900, 7, 24, 2, 1);
    add_international_date(1930, 4, 25, 3, 1);
    add_international_date(1930, 7, 2, 5, 1);
    internationals_scanned_until = QV_SHORT_DATE();
}

void FRIENDLY_MANAGER::add_international_date(int16_t time, int32_t weekday, int32_t day, int32_t month,
                                              int32_t year_offset)
{
    // The id is the list's size before the push: 0 for the first date, 7 for the eighth.
    const auto round_id = static_cast<uint8_t>(international_dates.size());
    // Without the friendly competition the dates have nothing to be kept for.
    COMP_MANAGER *calendar = friendly_comp ? get_comp_manager() : nullptr;
    if (calendar) {
        calendar->set_reference_year(template_year);
        calendar->add_major_fixture_date(template_year, 1, time, weekday, day, month,
                                         static_cast<uint16_t>(template_year + year_offset), friendly_comp, round_id,
                                         -1, 1, 255, 255);
    }
    // The id is kept even when no calendar took the date, so the numbering does not depend on the
    // calendar.
    international_dates.push_back(round_id);
}

// The order matters: news is released even when friendlies are switched off, and stale proposals
// go before new ones are arranged. Days of the year count from 0 here, as the yearly clean-up on
// day 0 shows.
void FRIENDLY_MANAGER::process_day()
{
    deliver_news();
    const GAME *game = get_game();
    if (game && !game->get_enable_friendlies())
        return;
    const QV_SHORT_DATE now = today();
    const int32_t day = now.get_day_of_year();
    expire_proposals();
    // Arranging falls on days 0, 7, 14 and so on, and needs both available teams and
    // clubs_to_arrange at exactly 1. The sort comes last because the new proposals may have been
    // appended out of order.
    if (day % 7 == 0 && !available_teams.empty() && clubs_to_arrange == 1) {
        arrange_tours();
        arrange_club_friendlies();
        sort_proposals();
    }
    // Due on days 0, 50, 100 and so on up to 350.
    if (day % 50 == 0)
        scan_international_dates();
    // Every tournament still running, not only those after the last complete one: an
    // earlier tournament may finish later.
    for (size_t i = tournaments.size(); i-- > 0;) {
        ACTUAL_COMP *tournament = tournaments[i];
        if (!tournament || tournament->is_complete(true, false, -1, true))
            continue;
        tournament->process_stages(true);
        tournament->process_stages(false);
    }
    // Twice a year the teams are collected nation by nation; a rule group without a nation is
    // passed over.
    if (day == 19 || day == 354) {
        const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
        for (int32_t i = 0; groups && i < groups->get_group_count(); ++i)
            if (NATION *nation = groups->get_group(i)->get_nation())
                collect_available_teams(nation);
    }
    if (day == 0) {
        // Judged by year alone: on day 0 of 2005 a record available until some day in 2004 goes,
        // while one ending early in 2005 stays.
        std::erase_if(available_teams, [&](const std::unique_ptr<AVAILABLE_FRIENDLY_TEAM> &record) {
            return record->available_until.get_year() < now.get_year();
        });
        sort_available_teams();
        // The current year and the three before it are kept: in 2005 the oldest year is 2002, so a
        // game from 2001 is removed.
        const auto oldest = static_cast<uint16_t>(now.get_year() - 3);
        std::erase_if(recent_internationals, [&](const RECENT_NATION_GAME &game_played) {
            return game_played.year < oldest;
        });
    }
}

// Restores the order that the binary search in submit_proposal relies on. The sort is stable, so
// proposals with the same date and organiser keep their relative order.
void FRIENDLY_MANAGER::sort_proposals()
{
    std::stable_sort(proposals.begin(), proposals.end(),
                     [](const std::unique_ptr<PROPOSED_FRIENDLY> &a, const std::unique_ptr<PROPOSED_FRIENDLY> &b) {
                         return compare_proposals(*a, *b) < 0;
                     });
}

// Groups the teams by nation with the strongest first, using compare_available_teams.
void FRIENDLY_MANAGER::sort_available_teams()
{
    std::stable_sort(available_teams.begin(), available_teams.end(),
                     [](const std::unique_ptr<AVAILABLE_FRIENDLY_TEAM> &a,
                        const std::unique_ptr<AVAILABLE_FRIENDLY_TEAM> &b) { return compare_available_teams(*a, *b); });
}

// Keeps a short memory of which nations have met. Games in which either side is not a national
// team of kind 0 are ignored, and once the list is past its limit new games are left out until
// process_day drops old ones.
void FRIENDLY_MANAGER::record_international(const FIXTURE &fixture)
{
    const auto *home = dynamic_cast<const TEAM *>(fixture.home_team);
    const auto *away = dynamic_cast<const TEAM *>(fixture.away_team);
    if (!home || !away || !home->is_national() || !away->is_national() || home->get_kind() != 0 ||
        away->get_kind() != 0)
        return;
    if (recent_internationals.size() > static_cast<size_t>(recent_internationals_limit))
        return;
    const NATION *home_nation = home->get_nation();
    const NATION *away_nation = away->get_nation();
    RECENT_NATION_GAME played;
    played.year = fixture.date.get_year();
    played.home_nation_id = home_nation ? home_nation->get_unique_id() : -1;
    played.away_nation_id = away_nation ? away_nation->get_unique_id() : -1;
    // Inserting at the upper bound keeps the list sorted without a full sort; a repeated pairing
    // goes after the earlier ones.
    recent_internationals.insert(
        std::upper_bound(recent_internationals.begin(), recent_internationals.end(), played, recent_before), played);
}

// Takes the item over in every case. If the team is not run by a human the item is simply
// destroyed, which lets callers build and send news without first asking who runs the side.
void FRIENDLY_MANAGER::send_news(std::unique_ptr<FRIENDLY_NEWS> item, TEAM_BASE *team)
{
    if (!item || !is_human_run(team))
        return;
    // The recipient is set before sending, so that the filed copy carries it too.
    item->recipient = team;
    // The news process files a copy at once; the item itself waits here until delivered.
    if (NEWS *news = get_news())
        news->send_news_to_team(*item, team);
    outgoing_news.push_back(std::move(item));
}

void FRIENDLY_MANAGER::deliver_news()
{
    // The items go to their humans through the news process; a game without that
    // process has no one to tell, and they go all the same.
    outgoing_news.clear();
}

// ---- Proposals

bool FRIENDLY_MANAGER::submit_proposal(PROPOSED_FRIENDLY *&slot, bool add, bool merge, bool invite, bool in_order,
                                       const PROPOSED_FRIENDLY *earlier)
{
    // Having no proposal counts as nothing to do, not as a failure.
    if (!slot)
        return true;
    if (add) {
        // The new proposal replaces an earlier one. Erasing destroys the earlier object, so the
        // caller must not use it afterwards. The test against slot keeps a resubmitted proposal
        // from destroying itself.
        if (earlier && earlier != slot) {
            const auto found = std::find_if(proposals.begin(), proposals.end(),
                                            [&](const std::unique_ptr<PROPOSED_FRIENDLY> &p) { return p.get() == earlier; });
            if (found != proposals.end())
                proposals.erase(found);
        }
        // A proposal already in the list must not be inserted again, or two owners would delete
        // the same object.
        const bool listed = std::any_of(proposals.begin(), proposals.end(),
                                        [&](const std::unique_ptr<PROPOSED_FRIENDLY> &p) { return p.get() == slot; });
        if (!listed) {
            // Searched after the erase above, which would have made an earlier iterator invalid.
            const auto place = std::lower_bound(
                proposals.begin(), proposals.end(), slot,
                [](const std::unique_ptr<PROPOSED_FRIENDLY> &p, const PROPOSED_FRIENDLY *key) {
                    return compare_proposals(*p, *key) < 0;
                });
            // Equal here means the same first date and the same organiser index. When merging,
            // such a listed proposal stands in for the new one.
            PROPOSED_FRIENDLY *equal = nullptr;
            if (merge) {
                if (place != proposals.begin() && compare_proposals(**(place - 1), *slot) == 0)
                    equal = (place - 1)->get();
                else if (place != proposals.end() && compare_proposals(**place, *slot) == 0)
                    equal = place->get();
            }
            if (equal) {
                // The new object and its contents are discarded, and the caller's pointer moves to
                // the listed proposal, so the invitations below go out for that one.
                delete slot;
                slot = equal;
            } else if (in_order) {
                proposals.insert(place, std::unique_ptr<PROPOSED_FRIENDLY>(slot));
            } else {
                // Appended without regard to order; sort_proposals puts it in place later.
                proposals.emplace_back(slot);
            }
        }
    }
    // A caller may list a proposal now and send its invitations in a later call.
    if (!invite)
        return true;
    // An answer may end the proposal: it is read through the slot alone.
    for (int32_t i = 0; slot && i < slot->get_invited_count(); ++i) {
        TEAM *side = slot->get_invited(i);
        if (same_owner(side, slot->organiser)) {
            accept_invitation(slot, i);
        } else if (is_human_run(side)) {
            // The human answers from the news; without a news process to carry the
            // invitation it is handled as one he leaves unanswered.
            auto invitation = std::make_unique<FRIENDLY_INVITATION_NEWS>();
            // The news is filled from the proposal while it still exists, since decide_invitation
            // may destroy it.
            invitation->setup(*slot, i);
            if (get_news())
                send_news(std::move(invitation), side);
            else
                decide_invitation(slot, i);
        } else if (reputation_of(side) - reputation_of(slot->organiser) > invitation_range) {
            // Both outcomes can null the slot: a refusal may drop the proposal, and the last
            // acceptance settles it. The loop tests the slot again before the next side.
            decline_invitation(slot, i);
        } else {
            accept_invitation(slot, i);
        }
    }
    return true;
}

// The first day itself counts as expired: a friendly dated today gives 0 days and has expired, one
// dated tomorrow gives 1 and has not.
bool FRIENDLY_MANAGER::is_expired(const PROPOSED_FRIENDLY &proposal) const
{
    return proposal.get_first_date().get_days_since(today()) <= 0;
}

// Records one side's yes and, once all sides have accepted, settles the proposal. After that the
// slot is null whether the matches were made or called off, so callers must test it before using
// it again.
void FRIENDLY_MANAGER::accept_invitation(PROPOSED_FRIENDLY *&slot, int32_t index)
{
    if (!slot)
        return;
    TEAM *side = slot->get_invited(index);
    // No news goes out when organiser and side share an owner. Otherwise the organiser hears of
    // the acceptance first, even if the dates then turn out to be taken.
    if (!same_owner(side, slot->organiser)) {
        auto decision = std::make_unique<FRIENDLY_INVITATION_DECISION_NEWS>();
        decision->setup(*slot, index, true);
        send_news(std::move(decision), slot->organiser);
    }
    slot->set_answer(index, 1);
    // Until the last answer is in, the proposal stays as it is and the slot remains valid.
    if (!slot->all_accepted())
        return;
    TEAM *busy = nullptr;
    const uint8_t kind = slot->get_kind();
    // A friendly whose day has come is too late, a tournament needs three invited sides,
    // and no side plays itself or enters a tournament twice: each is called off as one
    // whose dates are taken.
    const auto *tournament = dynamic_cast<const PROPOSED_FRIENDLY_COMP *>(slot);
    const bool possible = (!is_friendly_tournament(kind) || (tournament && tournament->has_full_field())) &&
                          !is_expired(*slot) && check_proposal_dates(*slot, busy);
    if (possible) {
        // The matches are made before the drop, because dropping destroys the proposal they are
        // made from.
        slot->make_real();
        drop_proposal(slot);
    } else {
        cancel_proposal(slot);
    }
}

// Tells the sides involved and then destroys the proposal. Unlike the answering methods it does
// not test the slot, so it must be given an existing proposal.
void FRIENDLY_MANAGER::cancel_proposal(PROPOSED_FRIENDLY *&slot)
{
    const uint8_t kind = slot->get_kind();
    TEAM *second = nullptr;
    // The news names the first invited side as the opponent; for a tour, or when no one is
    // invited, it names none.
    if (kind != friendly_kinds::tour && slot->get_invited_count() > 0)
        second = slot->get_invited_teams().front();
    // The organiser comes first and a repeated side is added once, so no one gets the same
    // cancellation twice.
    std::vector<TEAM *> told;
    told.push_back(slot->organiser);
    for (TEAM *side : slot->get_invited_teams())
        if (std::find(told.begin(), told.end(), side) == told.end())
            told.push_back(side);
    for (TEAM *side : told) {
        auto news = std::make_unique<FRIENDLY_CANCELLATION_NEWS>();
        news->setup(kind, nullptr, slot->get_tour_nation(), slot->organiser, second, nullptr);
        send_news(std::move(news), side);
    }
    drop_proposal(slot);
}

// A refusal normally ends the whole proposal and nulls the slot. The exception is a tour or
// tournament organised by a human, which stays open.
void FRIENDLY_MANAGER::decline_invitation(PROPOSED_FRIENDLY *&slot, int32_t index)
{
    if (!slot)
        return;
    auto decision = std::make_unique<FRIENDLY_INVITATION_DECISION_NEWS>();
    decision->setup(*slot, index, false);
    send_news(std::move(decision), slot->organiser);
    const uint8_t kind = slot->get_kind();
    if ((is_friendly_tour(kind) || is_friendly_tournament(kind)) && is_human_run(slot->organiser)) {
        // The human may invite another side in its place.
        slot->set_answer(index, 0);
        return;
    }
    drop_proposal(slot);
}

// Answers by the same reputation rule that submit_proposal uses for computer sides. True means the
// invitation was accepted, not that the match takes place: the acceptance may still have ended in
// a cancellation. Either way the slot may now be null.
bool FRIENDLY_MANAGER::decide_invitation(PROPOSED_FRIENDLY *&slot, int32_t index)
{
    if (!slot)
        return false;
    if (reputation_of(slot->get_invited(index)) - reputation_of(slot->organiser) > invitation_range) {
        decline_invitation(slot, index);
        return false;
    }
    accept_invitation(slot, index);
    return true;
}

// Destroys a proposal whether or not it was ever listed. A listed one is owned by the list and
// goes with its entry; deleting it directly as well would free it twice. An unlisted one is still
// held by the slot alone, so it is deleted here.
void FRIENDLY_MANAGER::drop_proposal(PROPOSED_FRIENDLY *&slot)
{
    const auto found = std::find_if(proposals.begin(), proposals.end(),
                                    [&](const std::unique_ptr<PROPOSED_FRIENDLY> &p) { return p.get() == slot; });
    if (found != proposals.end())
        proposals.erase(found);
    else
        delete slot;
    slot = nullptr;
}

void FRIENDLY_MANAGER::expire_proposals()
{
    // The index moves on just when an entry is kept. Cancelling erases entry i and the next one
    // slides into its place, so stepping on would skip it.
    for (size_t i = 0; i < proposals.size();) {
        if (!is_expired(*proposals[i])) {
            ++i;
            continue;
        }
        // A local pointer is passed because cancelling nulls it; drop_proposal finds the list
        // entry by that address.
        PROPOSED_FRIENDLY *slot = proposals[i].get();
        cancel_proposal(slot);
    }
}

PROPOSED_FRIENDLY *FRIENDLY_MANAGER::find_proposal(const TEAM_BASE *organiser, const QV_SHORT_DATE &date) const
{
    // The computer's proposals stand appended until the day's arranging sorts them, so the
    // list is walked rather than searched in halves.
    for (const auto &proposal : proposals)
        if (compare_dates(proposal->get_first_date(), date) == 0 && proposal->organiser &&
            table_index_of(proposal->organiser) == table_index_of(organiser))
            return proposal.get();
    return nullptr;
}

// Gathers what each proposal adds for the team between the two dates. The result is null rather
// than an empty list when there is nothing, so callers must test it before reading.
std::unique_ptr<std::vector<PENDING_FRIENDLY>> FRIENDLY_MANAGER::get_pending_friendlies(const TEAM *team,
                                                                                         const QV_SHORT_DATE &from,
                                                                                         const QV_SHORT_DATE &to) const
{
    auto list = std::make_unique<std::vector<PENDING_FRIENDLY>>();
    for (const auto &proposal : proposals)
        proposal->add_pending_entries(team, from, to, *list);
    if (list->empty())
        return nullptr;
    return list;
}

// ---- The file

bool FRIENDLY_MANAGER::save(const FOLDER &folder) const
{
    // The sections follow one another without markers, so their order must match read_file
    // exactly. Once a write fails, written stays false and the remaining writes are skipped.
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("friend_man"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, file_version, 0)) {
        report_error(true, "FRIENDLY_MANAGER::save() - cannot open save file", 0);
        return false;
    }
    bool written = file.write_long(static_cast<int32_t>(available_teams.size()));
    for (size_t i = 0; written && i < available_teams.size(); ++i)
        written = write_record(*available_teams[i], file);
    written = written && file.write_char(clubs_to_arrange) && file.write_char(reserved) &&
              file.write_unsigned_short(static_cast<uint16_t>(proposals.size()));
    // The kind byte goes first because the load must create the right sort of proposal before it
    // can unpack the rest.
    for (size_t i = 0; written && i < proposals.size(); ++i)
        written = file.write_char(proposals[i]->get_kind()) && proposals[i]->pack(file);
    written = written && file.write_long(static_cast<int32_t>(tournaments.size()));
    for (size_t i = 0; written && i < tournaments.size(); ++i) {
        // An entry that is not a friendly tournament has no kind to write, so it makes the whole
        // save fail.
        const auto *tournament = dynamic_cast<const FRIENDLY_ACTUAL_COMP *>(tournaments[i]);
        written = tournament && file.write_char(tournament->get_friendly_kind()) &&
                  file.write_long(tournament->get_unique_id()) &&
                  DATABASE::write_record_reference_16(tournament->get_nation(), file) &&
                  DATABASE::write_record_reference_8(tournament->get_continent(), file);
    }
    written = written && file.write_unsigned_short(static_cast<uint16_t>(international_dates.size()));
    for (size_t i = 0; written && i < international_dates.size(); ++i)
        written = file.write_char(international_dates[i]);
    written = written && internationals_scanned_until.pack(file) &&
              file.write_unsigned_short(static_cast<uint16_t>(recent_internationals.size()));
    for (size_t i = 0; written && i < recent_internationals.size(); ++i) {
        const RECENT_NATION_GAME &played = recent_internationals[i];
        written = file.write_unsigned_short(played.year) && file.write_long(played.home_nation_id) &&
                  file.write_long(played.away_nation_id);
    }
    // The nation each listed side last looked to tour, one for each side in the list's order:
    // a side that has toured is left out of the next tours and as an opponent.
    for (size_t i = 0; written && i < available_teams.size(); ++i)
        written = DATABASE::write_record_reference_16(available_teams[i]->tour_nation, file);
    // close comes first in the test, so the file is closed even after a failed write.
    if (!file.close() || !written)
        return false;
    // No rule group holds a tournament among its competitions, so each writes its own file
    // here, where the load reads it back.
    for (const ACTUAL_COMP *tournament : tournaments)
        if (!tournament->save(folder))
            return false;
    return true;
}

bool FRIENDLY_MANAGER::load(const FOLDER &folder)
{
    // Looked up before the file is opened, so the competition is set even when the load then
    // fails.
    friendly_comp = dynamic_cast<FRIENDLY_COMP *>(find_comp_by_id(friendly_comp_id));
    FILE_STREAM file;
    if (!file.open(folder, FILE_NAME("friend_man"), FILE_TYPE(".dat"), FILE_STREAM::read_binary, 0, 0)) {
        report_error(true, "FRIENDLY_MANAGER::load() - cannot open save file", 0);
        return false;
    }
    // The result is held back so that the file is closed on success and failure alike.
    const bool read = read_file(file, folder);
    file.close();
    return read;
}

// Appends to the team, proposal and recent-game lists, so these should be empty beforehand. On
// failure, whatever was read so far stays in them.
bool FRIENDLY_MANAGER::read_file(FILE_STREAM &file, const FOLDER &folder)
{
    const int16_t version = file.get_version();
    // A file newer than this code knows is refused, since its layout could differ.
    if (version < 0 || version > file_version)
        return false;
    const int32_t length = file.get_length();
    // The smallest record: a team, the count, two dates and two empty lists.
    constexpr int32_t record_size = 5 + 1 + 4 + 4 + 1 + 1;
    int32_t count = 0;
    // The count is checked against the bytes left before the loop trusts it. A record takes at
    // least 16 bytes, so with 160 bytes left a count of 11 is refused.
    if (!file.read_long(count) || count < 0 || count > (length - file.tell()) / record_size)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<AVAILABLE_FRIENDLY_TEAM>();
        if (!read_record(*record, file))
            return false;
        available_teams.push_back(std::move(record));
    }
    uint16_t proposal_count = 0;
    if (!file.read_char(clubs_to_arrange) || !file.read_char(reserved) || !file.read_short(proposal_count))
        return false;
    for (uint16_t i = 0; i < proposal_count; ++i) {
        uint8_t kind = 0;
        if (!file.read_char(kind))
            return false;
        std::unique_ptr<PROPOSED_FRIENDLY> proposal = create_proposed_friendly(kind);
        // A kind for which no proposal is created fails the load, because the length of its data
        // is unknown and the rest could not be found.
        if (!proposal || !proposal->unpack(file))
            return false;
        proposals.push_back(std::move(proposal));
    }
    if (!read_tournaments(file, folder))
        return false;
    // Older files end before this section, and international_dates then keeps what it already
    // held.
    if (version >= 3) {
        uint16_t date_count = 0;
        if (!file.read_short(date_count) || date_count > length - file.tell())
            return false;
        // Read into a separate list first, so that a failure halfway leaves international_dates
        // unchanged.
        std::vector<uint8_t> dates(date_count, 0);
        for (uint8_t &round_id : dates)
            if (!file.read_char(round_id))
                return false;
        international_dates = std::move(dates);
        if (!internationals_scanned_until.unpack(file))
            return false;
    }
    if (version >= 4) {
        uint16_t recent_count = 0;
        // Each entry takes 10 bytes: 2 for the year and 4 for each nation id. With 95 bytes left,
        // at most 9 entries are accepted.
        if (!file.read_short(recent_count) || recent_count > (length - file.tell()) / 10)
            return false;
        for (uint16_t i = 0; i < recent_count; ++i) {
            RECENT_NATION_GAME played;
            if (!file.read_short(played.year) || !file.read_long(played.home_nation_id) ||
                !file.read_long(played.away_nation_id))
                return false;
            recent_internationals.push_back(played);
        }
        // record_international inserts by binary search, so the order is established here and not
        // taken on trust from the file.
        std::stable_sort(recent_internationals.begin(), recent_internationals.end(), recent_before);
    }
    if (version >= 5) {
        DATABASE *database = get_database();
        // The database is needed just to resolve nations, so an empty team list loads without one.
        if (!available_teams.empty() && !database)
            return false;
        // One nation per team in the list's own order, so available_teams must not be sorted or
        // trimmed between reading the records and this point.
        for (const std::unique_ptr<AVAILABLE_FRIENDLY_TEAM> &record : available_teams)
            if (!database->read_nation_reference(record->tour_nation, file))
                return false;
    }
    return true;
}

// Works in stages: create all the tournaments, register them together, take them into the list,
// and finally load each one's own file. The table must already hold a plain record for each id,
// whose place the tournament takes.
bool FRIENDLY_MANAGER::read_tournaments(FILE_STREAM &file, const FOLDER &folder)
{
    const int16_t version = file.get_version();
    DATABASE *database = get_database();
    DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    // Version 1 entries hold a kind and an id, 5 bytes; from version 2 a nation and a continent
    // follow, making 8.
    const int32_t entry_size = version >= 2 ? 1 + 4 + 2 + 1 : 1 + 4;
    int32_t count = 0;
    if (!file.read_long(count) || count < 0 || count > (file.get_length() - file.tell()) / entry_size)
        return false;
    if (count > 0 && !comps)
        return false;
    // Owned here until the competition table takes them: a failure before that must not
    // leave them to no one.
    std::vector<std::unique_ptr<FRIENDLY_ACTUAL_COMP>> loaded;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t kind = 0;
        int32_t unique_id = 0;
        if (!file.read_char(kind) || !file.read_long(unique_id))
            return false;
        std::unique_ptr<FRIENDLY_ACTUAL_COMP> tournament;
        if (kind == friendly_kinds::cup)
            tournament = std::make_unique<FRIENDLY_CUP>(unique_id);
        else if (kind == friendly_kinds::league)
            tournament = std::make_unique<FRIENDLY_LEAGUE>(unique_id);
        else
            return false;
        // Records made later in the game take ids above every loaded one.
        if (unique_id != INT32_MAX && database->get_next_unique_id() <= unique_id)
            database->set_next_unique_id(unique_id + 1);
        if (version >= 2) {
            NATION *nation = nullptr;
            CONTINENT *continent = nullptr;
            if (!database->read_nation_reference(nation, file) || !database->read_continent_reference(continent, file))
                return false;
            tournament->set_nation(nation);
            tournament->set_continent(continent);
        }
        // A running competition of that id is no record to take the place of: the table
        // would delete it while it is still played.
        const DATABASE_RECORD *record = comps->find_by_id(unique_id);
        // True both when the table has no record of that id and when the record is already a
        // running competition.
        const bool missing = !record || dynamic_cast<const ACTUAL_COMP *>(record);
        // The table is not changed until the loop is over, so a repeated id has to be looked for
        // among the tournaments read so far.
        const bool twice = std::any_of(loaded.begin(), loaded.end(), [&](const auto &earlier) {
            return earlier->get_unique_id() == unique_id;
        });
        if (missing || twice) {
            RAW_STRING text;
            if (twice)
                text.format("FRIENDLY_MANAGER::load() - The friendly tournament %d is listed twice.", unique_id);
            else
                text.format("FRIENDLY_MANAGER::load() - No competition record for the friendly tournament %d.",
                            unique_id);
            report_error_string(true, text, 0);
            return false;
        }
        loaded.push_back(std::move(tournament));
    }
    if (loaded.empty())
        return true;
    ARRAY<ACTUAL_COMP *, int32_t> list;
    // The array holds plain pointers; ownership stays with loaded until the release below.
    for (const auto &tournament : loaded)
        list.add(tournament.get());
    database->register_running_comps(list, true);
    for (auto &tournament : loaded) {
        // The table owns each one it took.
        if (comps->find_by_id(tournament->get_unique_id()) != tournament.get())
            return false;
        tournaments.push_back(tournament.release());
    }
    // Loading waits until all are registered. The released entries still count in loaded.size(),
    // so the loop covers just the new ones: with 2 tournaments before and 3 loaded, it runs over
    // indexes 2 to 4.
    for (size_t i = tournaments.size() - loaded.size(); i < tournaments.size(); ++i)
        if (!tournaments[i]->load(folder))
            return false;
    return true;
}

// Takes the tournament over: the table owns it on success, and on failure it is deleted, so the
// caller must not use the pointer after a failed call.
void FRIENDLY_MANAGER::add_tournament(FRIENDLY_ACTUAL_COMP *tournament)
{
    DATABASE *database = get_database();
    DATABASE_TABLE *comps = database ? database->get_table(table_ids::competitions) : nullptr;
    if (!tournament)
        return;
    if (!comps || !comps->add_record(tournament)) {
        delete tournament;
        return;
    }
    // The season starts after the table has accepted the record and before process_day can reach
    // it through the list.
    tournament->start_season(true);
    tournaments.push_back(tournament);
}

// ---- Free functions

bool is_friendly_tour(uint8_t kind)
{
    return kind == friendly_kinds::tour;
}

bool is_friendly_tournament(uint8_t kind)
{
    return kind == friendly_kinds::cup || kind == friendly_kinds::league;
}

void get_friendly_kind_name(uint8_t kind, RAW_STRING &output)
{
    static const char *const names[] = {"Friendly Match", "Tour", "Cup", "League"};
    // A kind of 4 or above leaves the output unchanged and keeps the index inside the array.
    if (kind < 4)
        output.translate(names[kind], 0);
}

// Returns null for kinds other than cup and league, tested before an id is drawn so that none is
// used up. The caller owns the new tournament until it hands it on.
ACTUAL_COMP *create_friendly_tournament(uint8_t kind)
{
    if (!is_friendly_tournament(kind))
        return nullptr;
    DATABASE *database = get_database();
    if (!database)
        return nullptr;
    const int32_t unique_id = database->get_next_unique_id();
    // The next id moves on at once, so two tournaments created in a row get different ids.
    database->set_next_unique_id(unique_id + 1);
    if (kind == friendly_kinds::cup)
        return new FRIENDLY_CUP(unique_id);
    return new FRIENDLY_LEAGUE(unique_id);
}

// Written as less than 1501, the exact opposite of the refusal test of more than 1500. It works
// one way: a weaker other side gives a negative difference and is in range. A null team counts as
// reputation 0.
bool is_within_invitation_range(const TEAM *team, const TEAM *other)
{
    return reputation_of(other) - reputation_of(team) < invitation_range + 1;
}

// Slots are quarter hours numbered from 1 at 6:00, and 0 means no slot.
uint8_t get_friendly_kick_off_slot(const TEAM_BASE *home, const QV_SHORT_DATE &date)
{
    const NATION *nation = home ? home->get_nation() : nullptr;
    const RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    const int32_t weekday = date.get_day_of_week();
    // Without settings, weekdays 7 and 1 get slot 55, which is 19:30 on this scale, and the others
    // slot 37, which is 15:00.
    if (!settings)
        return weekday == 7 || weekday == 1 ? 55 : 37;
    const int32_t time = settings->get_kick_off_time_for_weekday(weekday);
    if (time < 600)
        return 0;
    // For 1930 this is (19 - 6) * 4 + 30 / 15 + 1 = 55. Minutes round down to the quarter, so 1940
    // gives 55 as well.
    return static_cast<uint8_t>((time / 100 - 6) * 4 + (time % 100) / 15 + 1);
}

// Builds one friendly at the home side's stadium and passes it to the calendar. Nothing is added
// when a side or the calendar is missing, or when the date is today or past; the caller is not
// told.
void add_friendly_fixture(const QV_SHORT_DATE &date, TEAM *home, TEAM *away, uint16_t match_rules, int16_t block_id)
{
    COMP_MANAGER *calendar = get_comp_manager();
    const FRIENDLY_MANAGER *manager = get_friendly_manager();
    if (!calendar || !home || !away || date.get_days_since(today()) <= 0)
        return;
    auto *fixture = new FIXTURE;
    fixture->competition = manager ? manager->get_friendly_comp() : nullptr;
    fixture->home_team = home;
    fixture->away_team = away;
    fixture->venue = home->get_stadium();
    fixture->date.assign_short_date(date);
    // The time is reached by stepping the date forward one slot at a time, 37 steps for slot 37.
    // Slot 0 leaves it as assign_short_date set it.
    for (uint8_t slot = get_friendly_kick_off_slot(home, date); slot > 0; --slot)
        fixture->date.next_time_slot();
    fixture->fixture_kind = 1;
    fixture->substitution_rule = 18;
    fixture->match_rules = match_rules;
    fixture->block_id = block_id;
    calendar->add_fixture(fixture, 5);
}

// Reaches the manager through the rule groups and their competition manager. The result can be
// null, with an error reported just when the rule groups themselves are missing, so callers must
// test it.
FRIENDLY_MANAGER *get_friendly_manager()
{
    const RULE_GROUP_MANAGER *groups = get_rule_group_manager();
    if (!groups) {
        report_error(true, "array access out of bounds", 0);
        return nullptr;
    }
    const COMP_MANAGER *manager = groups->get_comp_manager();
    return manager ? manager->get_friendly_manager() : nullptr;
}
