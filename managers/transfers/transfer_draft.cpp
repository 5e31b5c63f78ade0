// Drafts: the calendar's allocation and draft days, the picks the clubs make in turn, and
// the end of a draft.
#include "managers/transfers/transfer_manager.h"

#include "competitions/comp.h"
#include "competitions/find_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/club_draft_pick.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/contract.h"
#include "database/persons/human_non_player.h"
#include "database/persons/job.h"
#include "database/persons/person.h"
#include "database/persons/person_search.h"
#include "database/persons/player.h"
#include "database/persons/scouted_person.h"
#include "game/game.h"
#include "managers/edit_sessions/edit_session_manager.h"
#include "managers/edit_sessions/transfer_offer_edit_session.h"
#include "managers/human_non_players.h"
#include "managers/transfers/transfer_offer.h"
#include "news/kinds/transfer_question_news.h"
#include "news/news.h"

namespace {

// Limits of one side refilled on an allocation day: a player is taken for the first
// position he is rated 15 or more at while that position has room, and the side is full
// once it has more than 16 players.
constexpr uint8_t good_rating = 15;
// The four limits add up to 2 + 6 + 5 + 4 = 17, the same number at which a side counts as full, so
// a side that starts empty and finds players for every place ends on exactly 17.
constexpr int32_t goalkeepers_taken = 2;
constexpr int32_t defenders_taken = 6;
constexpr int32_t midfielders_taken = 5;
constexpr int32_t attackers_taken = 4;
// Compared with <=, so a side holding 16 still takes one more player and the filling stops at 17.
constexpr int32_t full_side = 16;
// The importance of the draft-day news.
constexpr uint8_t draft_news_importance = 10;

// 0 for the sides of kinds 4 to 7, 1 for kind 8, 255 for every other side.
uint8_t team_group_of(const TEAM_BASE *team)
{
    // A null team gets -1 here and so ends as 255, like a side whose own kind is negative. The
    // test for a negative value must come before the cast to an unsigned type.
    const int8_t kind = team ? team->get_draft_kind() : -1;
    return kind < 0 ? 255 : static_cast<uint8_t>(kind);
}

// Whether one of the person's rights entries, searched from the last, names a side of the
// league body with the group.
bool league_holds_rights(const PERSON &person, const CLUB *league_body, uint8_t group)
{
    if (!league_body)
        return false;
    // Empty entries are skipped and one match is enough, so the direction of the walk does not
    // change the answer.
    for (int32_t i = person.get_rights_team_count() - 1; i >= 0; --i) {
        const TEAM_BASE *team = person.get_rights_team(i);
        if (team && team->get_owner() == league_body && team_group_of(team) == group)
            return true;
    }
    return false;
}

// The side plays in the competition: its division, or its club's league.
bool plays_in(const TEAM_BASE *team, const COMP *comp)
{
    if (!team || !comp)
        return false;
    // Only a TEAM has a division; a team of another class can match through its club's league
    // alone.
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    const CLUB *club = team->get_club();
    return (side && side->get_division() == comp) || (club && club->get_league_comp() == comp);
}

// Gives null for a side that is not a TEAM or has no human manager. make_draft_picks then treats
// the club as one run by the computer.
HUMAN_NON_PLAYER *human_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    PERSON *manager = nullptr;
    if (!side || !side->is_human_managed(false, manager))
        return nullptr;
    return PERSON::as_human_non_player(manager);
}

// The draft list is what makes a draft wait for a human: open_draft_day hands it out,
// make_draft_picks stops at a club whose manager has one, and finish_draft takes it away.
bool has_draft_list(const HUMAN_NON_PLAYER &human)
{
    for (int32_t i = 0; i < human.scout_searches.get_count(); ++i)
        if (const PERSON_SEARCH *search = human.scout_searches.get(i);
            search && search->get_kind() == PERSON_SEARCH::draft)
            return true;
    return false;
}

template <class VISIT> void for_each_league_human(const COMP *comp, VISIT visit)
{
    // A human with no club team is never visited, because plays_in refuses a null team. The same
    // holds for everyone when the competition is null.
    const HUMAN_NON_PLAYERS *registry = get_human_registry();
    for (int32_t h = 0; registry && h < registry->get_count(); ++h)
        if (HUMAN_NON_PLAYER *human = registry->get_human(h); human && plays_in(human->get_club_team(), comp))
            visit(*human);
}

// The players of the league body's sides of the group.
template <class VISIT> void for_each_body_side(const COMP &comp, uint8_t group, VISIT visit)
{
    // A competition without a league body gives no visits at all, so callers need no check of
    // their own.
    CLUB *body = comp.get_league_body_club();
    for (int32_t t = 0; body && t < body->get_team_count(); ++t)
        if (auto *team = dynamic_cast<TEAM *>(body->get_team(t)); team && team_group_of(team) == group)
            visit(*body, *team);
}

// Whether the person may join the pool of an allocation day of the league's nation: a
// real player with no staff role who is not on loan and either has no contract and is a
// national, or is under contract to a club of the nation whose first team plays no
// running competition.
bool belongs_to_pool(PERSON &person, const NATION *nation)
{
    PLAYER *player = PERSON::as_player(&person);
    if (!player || !PERSON::as_actual_player(&person) || job_has_staff_role(person.get_club_job()) ||
        job_has_staff_role(person.get_national_job()) || player->is_on_loan())
        return false;
    // The two ways into the pool part here. Without a contract nationality decides; with one,
    // nationality no longer matters and the employer's nation does.
    const CONTRACT *contract = person.get_main_contract();
    if (!contract)
        return person.get_nationality() == nation;
    // A player with a league contract stays out, whoever employs him.
    if (person.get_league_contract())
        return false;
    const CLUB *club = dynamic_cast<const CLUB *>(contract->get_employer());
    if (!club || club->is_league_body() || club->get_nation() != nation)
        return false;
    const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
    const COMP *league = first ? first->get_division() : nullptr;
    // A first team without a division counts as playing no running competition, so its players may
    // join.
    return !league || !league->is_active(true);
}

} // namespace

// Finds the pick the team's club can use on this person now. One of the club's picks must agree
// with a current draft in competition, group, round and position: a draft at round 2, position 3
// is not matched by the club's pick at round 2, position 4. The person must also be held by that
// league body's side and have no open offer. Any output pointer may be null.
bool TRANSFER_MANAGER::find_draft_pick(const TEAM_BASE *team, const PERSON *person, COMP **out_comp,
                                       uint8_t *out_group, uint8_t *out_round, uint8_t *out_position) const
{
    CLUB *club = team ? team->get_club() : nullptr;
    if (!club || !person)
        return false;
    for (int32_t d = 0; d < current_drafts.get_count(); ++d) {
        const CURRENT_TRANSFER_DRAFT *draft = current_drafts.get(d);
        if (!draft)
            continue;
        // The four values start afresh for each pick, so nothing of a pick that did not match is
        // carried into the next.
        for (int32_t n = 0; n < club->count_draft_picks(); ++n) {
            COMP *comp = nullptr;
            uint8_t group = 0;
            uint8_t round = 0;
            uint8_t position = 0;
            if (!get_club_draft_pick(*club, n, comp, group, round, position) ||
                group != draft->get_team_group() || !comp || comp->get_unique_id() != draft->get_comp_id() ||
                round != draft->round || position != draft->position)
                continue;
            // The person can be tested only here, because the league body and the group come from
            // the matched pick. A refusal moves on to the club's other picks and the other drafts
            // instead of ending the search.
            if (!league_holds_rights(*person, comp->get_league_body_club(), group) ||
                !has_no_open_offers(person))
                continue;
            // Outputs are written only on success; when the method returns false the caller's
            // variables are as they were.
            if (out_comp)
                *out_comp = comp;
            if (out_group)
                *out_group = group;
            if (out_round)
                *out_round = round;
            if (out_position)
                *out_position = position;
            return true;
        }
    }
    return false;
}

// Two picks are the same when draft kind, round and number agree; the objects themselves may
// differ. Deals for the same person are left out of both searches, so that a deal being changed is
// not blocked by its own promise. With no club there is nobody who could have promised the pick,
// and it counts as free.
bool TRANSFER_MANAGER::is_draft_pick_free(const CLUB_DRAFT_PICK &pick, const CLUB *club,
                                          const PERSON *person) const
{
    if (!club)
        return true;
    // Promised in another open league swap of the club, or in another deal its human
    // manager is working on or has committed.
    const ARRAY<int32_t, int16_t> &made = const_cast<CLUB *>(club)->get_offer_ids();
    // The club keeps ids, not offers, so an id that no longer leads to an offer is passed over. Of
    // those found, only open league swaps for another person can hold the pick.
    for (int32_t i = 0; i < made.get_count(); ++i) {
        const TRANSFER_OFFER *offer = get_transfer_offer(made.get(i));
        if (!offer || offer->get_kind() != offer_kinds::league_swap || offer->is_closed() ||
            offer->get_person() == person)
            continue;
        const ARRAY<CLUB_DRAFT_PICK *, int8_t> *allocations = offer->get_draft_allocations();
        for (int32_t a = 0; allocations && a < allocations->get_count(); ++a) {
            const CLUB_DRAFT_PICK *given = allocations->get(a);
            if (given && given->draft_kind == pick.draft_kind && given->round == pick.round &&
                given->pick == pick.pick)
                return false;
        }
    }
    const TEAM *first = dynamic_cast<const TEAM *>(club->get_first_team());
    PERSON *manager = nullptr;
    const auto *human = first && first->is_human_managed(true, manager) ? dynamic_cast<HUMAN_NON_PLAYER *>(manager)
                                                                        : nullptr;
    // Without a human manager there are no edit sessions to look through, and the open offers have
    // already been checked.
    if (!human)
        return true;
    const auto holds_pick = [&pick](const TRANSFER_OFFER_STATE &state) {
        for (int32_t a = 0; a < state.draft_picks.get_count(); ++a)
            if (const CLUB_DRAFT_PICK *given = state.draft_picks.get(a);
                given && given->draft_kind == pick.draft_kind && given->round == pick.round && given->pick == pick.pick)
                return true;
        return false;
    };
    // Both states of a session count: a pick stays taken while it is in the submitted state, even
    // if the manager has since dropped it from the current one, and it is taken as soon as he adds
    // it to the current one.
    for (const auto *list : {&human->edit_sessions, &human->committed_sessions})
        for (int32_t i = 0; i < list->get_count(); ++i) {
            const auto *deal = dynamic_cast<const TRANSFER_OFFER_EDIT_SESSION *>(list->get(i));
            if (deal && deal->get_context().person != person &&
                (holds_pick(deal->get_submitted_state()) || holds_pick(deal->get_current_state())))
                return false;
        }
    return true;
}

// Records a pass for the club in the current draft, at most once: if the order already holds a
// finished turn of the club with nobody picked, the call does nothing. make_draft_picks writes its
// passes straight to record_pick and is not held by this rule.
void TRANSFER_MANAGER::record_draft_pass(CLUB *club)
{
    CURRENT_TRANSFER_DRAFT *draft = get_current_draft();
    if (!draft || !club)
        return;
    const auto &order = draft->get_pick_order();
    for (int32_t i = 0; i < order.get_count(); ++i)
        if (const DRAFT_ORDER_PICK *pick = order.get(i);
            pick && pick->club == club && pick->done && !pick->picked)
            return;
    draft->record_pick(club, nullptr);
}

// Plays turns from where the draft stands. It returns true only when until_done is false and one
// turn has been played. False covers the rest: no draft, an order that has run out, or a human's
// turn that must be waited for. With for_everybody the turns of humans are played as well.
bool TRANSFER_MANAGER::make_draft_picks(bool until_done, bool for_everybody)
{
    CURRENT_TRANSFER_DRAFT *draft = get_current_draft();
    if (!draft)
        return false;
    const COMP *comp = draft->get_comp();
    const CLUB *league_body = comp ? comp->get_league_body_club() : nullptr;
    const uint8_t group = draft->get_team_group();
    EDIT_SESSION_MANAGER *sessions = get_edit_session_manager();
    // Every turn ends in a pick or a pass, so the draft's own length bounds the loop.
    while (draft->next_pick < draft->get_pick_order().get_count()) {
        // The turn is remembered because committing the session may move next_pick; comparing the
        // two afterwards shows whether the pick was taken.
        const int16_t turn = draft->next_pick;
        const DRAFT_ORDER_PICK *pick = draft->get_pick(turn);
        CLUB *club = pick ? pick->club : nullptr;
        TEAM_BASE *team = club ? club->get_first_team() : nullptr;
        const HUMAN_NON_PLAYER *human = human_of(team);
        // Leaving here keeps next_pick unchanged, so the next call begins again with this same
        // club. A human without a draft list is not waited for.
        if (human && !for_everybody && has_draft_list(*human))
            return false;

        PERSON *best = nullptr;
        int32_t best_rating = 0;
        // The candidates are tested again on every turn, since this loop never shortens the list:
        // someone whose rights have left the league body's side, or who has an open offer by now,
        // must not be picked.
        const PERSON_SEARCH &candidates = draft->get_candidates();
        for (int32_t i = candidates.results.get_count() - 1; i >= 0; --i) {
            const SCOUTED_PERSON *entry = candidates.results.get(i);
            PERSON *person = entry ? entry->person : nullptr;
            if (!person || !league_holds_rights(*person, league_body, group) || !has_no_open_offers(person))
                continue;
            // The first candidate that qualifies is taken whatever his estimate, even 0. After
            // that only a higher one replaces him, so a tie goes to the one later in the list:
            // with estimates 120, 140, 140 the walk from the end keeps the third.
            if (!best || entry->ability_estimate > best_rating) {
                best = person;
                best_rating = entry->ability_estimate;
            }
        }

        // The best person is null when no candidate qualifies; the turn still runs through the
        // session and the checks below it.
        auto *session = new TRANSFER_OFFER_EDIT_SESSION(team, best);
        session->submit_draft_pick();
        // The session is handed over to the manager when there is one. Without one nothing is
        // committed, so it is deleted here and the turn ends as a pass.
        if (sessions)
            sessions->commit_edit_session(session, false, false, true);
        else
            delete session;
        // A pick the offer could not take (the market refused it, or the club holds no
        // pick it may use for him) would come round again for ever: it ends as a pass.
        if (draft->next_pick == turn)
            draft->record_pick(club, nullptr);
        // If recording the pass has not moved the draft either, the turn is moved on by hand, say
        // from 4 to 5. Without this the loop could stay on one turn for good.
        if (draft->next_pick == turn)
            draft->next_pick = static_cast<int16_t>(turn + 1);
        if (!until_done)
            return true;
    }
    return false;
}

// Carries out today's draft entries of the calendar. An opening day refills the league body's
// sides, and a draft day makes those sides' players the candidates, so the first has to come
// before the second for the candidates to be the newly allocated ones.
void TRANSFER_MANAGER::process_draft_days()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_SHORT_DATE today = database->get_current_date();
    for (int32_t i = 0; i < deadline_days.get_count(); ++i) {
        const TRANSFER_DEADLINE_DAY *day = deadline_days.get(i);
        // Neither before nor after today means today itself. Window entries share this calendar
        // and are skipped by their kind.
        if (!day || day->date.is_before(today) || day->date.is_after(today) ||
            (day->kind != deadline_day_kinds::draft_opens && day->kind != deadline_day_kinds::draft_day))
            continue;
        const RULE_GROUP_SETTINGS *settings = day->rules_owner ? day->rules_owner->get_settings() : nullptr;
        // An entry without an owner belongs to the manager's default rules. An owner without
        // settings gives no rules, and its entry is skipped; the default rules do not stand in for
        // it.
        const TRANSFER_RULES *rules =
            day->rules_owner ? (settings ? settings->get_transfer_rules() : nullptr) : default_rules;
        if (!rules || rules->get_draft_count() == 0)
            continue;
        // The entry's index is the draft's place in the rule set's list, as lay_out_deadline_days
        // stored it.
        const TRANSFER_DRAFT_RULE *info = rules->get_draft(day->index);
        if (!info)
            continue;
        if (day->kind == deadline_day_kinds::draft_opens)
            allocate_draft_players(*info);
        else
            open_draft_day(*info);
    }
}

// Empties each side of the league body in the draft's group and fills it from one pool shared by
// all of them. Players are taken in the order of the persons table, not by ability, so sides
// visited later choose from what the earlier ones left.
void TRANSFER_MANAGER::allocate_draft_players(const TRANSFER_DRAFT_RULE &info)
{
    const DATABASE *database = get_database();
    const COMP *comp = database ? find_comp_by_id(info.comp_id) : nullptr;
    if (!comp || get_draft_allocation_switch(info) == 0)
        return;
    const DATABASE_TABLE *persons = database->get_table(table_ids::persons);
    STEP_ARRAY<PLAYER *, int32_t, 50> pool;
    // The pool is gathered before any side is emptied, so each person is judged by his position
    // before the removals below.
    for (int32_t i = 0; persons && i < persons->get_count(); ++i)
        if (auto *person = dynamic_cast<PERSON *>(persons->get_record(i));
            person && belongs_to_pool(*person, comp->get_nation()))
            pool.add(PERSON::as_player(person));

    for_each_body_side(*comp, get_draft_team_group(info), [&](CLUB &body, TEAM &team) {
        // This is a reference to the team's own list, not a copy. The removal therefore walks
        // backwards, and the filling loop can read the side's present size from it.
        auto &players = team.get_players();
        for (int32_t i = players.get_count() - 1; i >= 0; --i)
            if (PERSON *player = static_cast<PERSON *>(players.get(i).get()))
                body.remove_person(player, job_codes::player, &team, false);
        int32_t goalkeepers = 0;
        int32_t defenders = 0;
        int32_t midfielders = 0;
        int32_t attackers = 0;
        // The index is not advanced in the loop header: it moves on only when a player is left in
        // the pool. After a removal the same index is read again for the player who followed.
        for (int32_t i = 0; i < pool.get_count() && players.get_count() <= full_side;) {
            PLAYER *player = pool.get(i);
            int32_t *taken = nullptr;
            // A position that is full lets the player fall through to the next. One rated 15 as
            // defender and as attacker, met when six defenders are taken, is counted as an
            // attacker if there is room and his midfield rating is below 15.
            if (player->get_goalkeeper_rating() >= good_rating && goalkeepers < goalkeepers_taken)
                taken = &goalkeepers;
            else if (player->get_defender_rating() >= good_rating && defenders < defenders_taken)
                taken = &defenders;
            else if (player->get_midfielder_rating() >= good_rating && midfielders < midfielders_taken)
                taken = &midfielders;
            else if (player->get_attacker_rating() >= good_rating && attackers < attackers_taken)
                taken = &attackers;
            // A player who fits no open place, or whom the club cannot add, stays in the pool for
            // the next side, and no counter changes.
            if (!taken || !body.add_person(player, job_codes::player, &team, nullptr, 2)) {
                ++i;
                continue;
            }
            ++*taken;
            pool.remove(i, false, true);
        }
    });
}

// Starts a draft: makes it current, collects its candidates, then gives every human manager in the
// league a list of his own and the news.
void TRANSFER_MANAGER::open_draft_day(const TRANSFER_DRAFT_RULE &info)
{
    const DATABASE *database = get_database();
    COMP *comp = database ? find_comp_by_id(info.comp_id) : nullptr;
    const GAME *game = get_game();
    if (!comp || !game || !game->is_game_in_progress())
        return;
    // The draft belongs to current_drafts once it has been added; it is deleted here only when the
    // array refuses it.
    auto *draft = new CURRENT_TRANSFER_DRAFT(info);
    if (current_drafts.add(draft) < 0) {
        delete draft;
        return;
    }
    // This is the draft's own list, the one make_draft_picks later chooses from, so it is filled
    // before anything is sent.
    PERSON_SEARCH &candidates = draft->get_candidates();
    candidates.search_id = TRANSFER_DRAFT_DAY_NEWS::draft_search_id;
    int32_t count = 0;
    for_each_body_side(*comp, get_draft_team_group(info), [&](CLUB &, TEAM &team) {
        const auto &players = team.get_players();
        for (int32_t i = 0; i < players.get_count(); ++i)
            if (PERSON *player = static_cast<PERSON *>(players.get(i).get());
                player && !player->is_virtual()) {
                candidates.add_person(player);
                ++count;
            }
    });
    // With no candidate or just one, no lists or news go out and the game is not stopped, but the
    // draft stays among the current ones.
    if (count <= 1)
        return;
    NEWS *news = get_news();
    bool sent = false;
    for_each_league_human(comp, [&](HUMAN_NON_PLAYER &human) {
        // Each manager gets a separate copy, so finish_draft can remove his list without touching
        // the draft's candidates.
        auto *list = new PERSON_SEARCH(PERSON_SEARCH::draft, &human);
        list->copy_from_all(&candidates);
        list->owner = &human;
        if (human.scout_searches.add(list) < 0)
            delete list;
        TRANSFER_DRAFT_DAY_NEWS item;
        item.setup(human.get_club_team(), comp, static_cast<int16_t>(count), get_draft_team_group(info),
                   get_draft_rounds(info));
        if (news && news->send_news_to_human(item, &human, draft_news_importance))
            sent = true;
    });
    // The game is stopped once, after all managers have been visited, and only if at least one was
    // sent the news.
    if (sent)
        stop_game_for_draft();
}

void TRANSFER_MANAGER::stop_game_for_draft()
{
    if (GAME *game = get_game())
        game->stop_at_next_slot();
}

// Plays every turn that is left, humans' turns included, then clears the draft lists and ends the
// draft. make_draft_picks works on the draft get_current_draft returns, not on this argument, so
// the two are expected to be the same.
void TRANSFER_MANAGER::finish_draft(CURRENT_TRANSFER_DRAFT *draft)
{
    if (!draft)
        return;
    const COMP *comp = draft->get_comp();
    make_draft_picks(true, true);
    for_each_league_human(comp, [](HUMAN_NON_PLAYER &human) {
        // Every list of the draft kind goes, not just one. The walk is backwards so that a removal
        // does not shift entries still to be looked at.
        for (int32_t i = human.scout_searches.get_count() - 1; i >= 0; --i)
            if (const PERSON_SEARCH *search = human.scout_searches.get(i);
                search && search->get_kind() == PERSON_SEARCH::draft)
                human.scout_searches.remove(i, true, true);
    });
    draft->end_draft();
}
