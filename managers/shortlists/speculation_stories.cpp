// The press's transfer speculation: which club is after whom and why, the player's own
// answer and his club's. Each story picks the code of its text (the texts belong to the
// speculation news) from the situation of the person, his club and the interested team,
// and the first story about a person leaves the mark that keeps him out of another.

#include "managers/shortlists/shortlist_man.h"

#include "managers/shortlists/speculation_codes.h"

#include "competitions/actual_comp.h"
#include "competitions/comp.h"
#include "competitions/comp_stats.h"
#include "competitions/player_stats_info.h"
#include "database/clubs/club_finance.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/actual_persons.h"
#include "database/persons/contract.h"
#include "database/persons/job.h"
#include "database/persons/person_parts.h"
#include "database/persons/playing_data.h"
#include "database/persons/relationship.h"
#include "foundation/qv_date.h"
#include "managers/manager_jobs/manager_manager.h"
#include "managers/media_manager.h"
#include "managers/morale/morale_manager.h"
#include "managers/morale/morale_values.h"
#include "news/kinds/speculation_news.h"
#include "news/news.h"

namespace {

// The person's relationship kinds the stories leave.
namespace marks {
// Looked up by favours_club and not added by these stories; the other kinds are written through
// add_mark, and interest_story is also read back to stop a second story.
constexpr uint8_t favoured_club = 3;
constexpr uint8_t interest_level = 36;
constexpr uint8_t club_interest = 41;
constexpr uint8_t agent_approach = 43;
constexpr uint8_t unsettled_by_story = 85;
constexpr uint8_t interest_news = 86;
constexpr uint8_t interest_story = 87;
} // namespace marks

// The importance of the copies sent to the interested humans and to the shortlisters.
constexpr uint8_t interested_importance = 6;
// A veteran: this old, and this many days at the club.
constexpr int32_t veteran_age = 30;
// Four years of 365 days.
constexpr int32_t veteran_days = 1460;

// Gives 0 for a null team and for one that is not a TEAM, so a person without a club team is
// compared as if his side had no reputation at all.
int32_t reputation_of(const TEAM_BASE *team)
{
    const TEAM *side = dynamic_cast<const TEAM *>(team);
    return side ? side->get_reputation() : 0;
}

// A player's national reputation, a staff member's for one who does not play.
int32_t national_reputation(const PERSON *person)
{
    PERSON *p = const_cast<PERSON *>(person);
    // The playing side is asked first, so someone with both a player's and a staff member's record
    // is judged as a player. With neither the result is 0, which fails each rule that asks for a
    // minimum national reputation.
    if (const PLAYER *player = PERSON::as_player(p))
        return player->get_current_reputation();
    if (const NON_PLAYER *staff = PERSON::as_non_player(p))
        return staff->get_current_reputation();
    return 0;
}

QV_SHORT_DATE today()
{
    const DATABASE *database = get_database();
    return database ? QV_SHORT_DATE(database->get_current_date()) : QV_SHORT_DATE();
}

// Gives all his natural positions as one word of flags, 0 without playing data. The veteran search
// compares the whole word, so a man who shares just some of the positions does not match.
uint16_t natural_positions(const PERSON *person)
{
    const PLAYER *player = PERSON::as_player(const_cast<PERSON *>(person));
    const PLAYING_DATA *data = player ? player->get_playing_data() : nullptr;
    return data ? data->get_natural_positions().get_flags() : 0;
}

// A missing club or missing finances give 0, which the callers read as no trouble: they react only
// to -1 and -2.
int8_t financial_state(const CLUB *club)
{
    const CLUB_FINANCE_BASE *finance = club ? club->get_finance() : nullptr;
    return finance ? finance->get_financial_state() : 0;
}

bool favours_club(const PERSON *person, const TEAM_CONTAINER *club)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    const RELATIONSHIP_LIST *list = actual ? actual->get_relationships() : nullptr;
    // The entry has to stand above 0; one at zero or below does not make the club a favourite. A
    // person without a club gets false.
    return club && list && list->get_level(marks::favoured_club, club) > 0;
}

// The team's entry in its league's table; none without one.
bool has_league_record(const TEAM_BASE *team)
{
    // Each step of the chain can come up null, and a null ends in false. A team whose division is
    // no ACTUAL_COMP therefore counts as having no league record, which keeps the continental
    // stories 37 and 38 open to it.
    auto *side = dynamic_cast<TEAM *>(const_cast<TEAM_BASE *>(team));
    auto *league = side ? dynamic_cast<ACTUAL_COMP *>(side->get_division()) : nullptr;
    COMP_STATS *stats = league ? league->get_comp_stats_for(side) : nullptr;
    return stats && stats->get_team_stats(side, false);
}

// Without statistics the form is 0.0, which stays under the bars of 7.4 and 7.5 in the code rules,
// so no story about good form is told of him.
double recent_form(const PERSON *person)
{
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
    const PLAYER_STATS_INFO *info = player ? player->get_stats_info() : nullptr;
    return info ? info->get_recent_form() : 0.0;
}

void add_mark(PERSON *person, uint8_t kind, uint8_t target_type, int8_t level, uint8_t extra,
              DATABASE_RECORD *target)
{
    // Someone who is not an ACTUAL_PERSON is passed over silently, so callers need not test for
    // it. Marks about the person alone pass target type 0 and a null target; the others name the
    // interested team.
    ACTUAL_PERSON *actual = PERSON::as_actual_person(person);
    if (!actual)
        return;
    RELATIONSHIP entry;
    entry.kind = kind;
    entry.target_type = target_type;
    entry.level = level;
    entry.extra = extra;
    entry.set_target(target);
    actual->add_relationship(entry);
}

// How much his sale would weigh with his club: no person keeps a sale weight, so the
// stories that need one above 1 are not told.
double sale_weight(const PERSON *)
{
    return 0.0;
}

// Asks for the kind alone, whatever the target or level: an interest story about one club also
// blocks a story about another.
bool has_mark(const PERSON *person, uint8_t kind)
{
    const ACTUAL_PERSON *actual = PERSON::as_actual_person(const_cast<PERSON *>(person));
    const RELATIONSHIP_LIST *list = actual ? actual->get_relationships() : nullptr;
    return list && list->find_kind(kind);
}

// The fee the press quotes: his asking price, met halfway by his value when that is lower.
int32_t fee_figure(const PERSON *person)
{
    const ACTUAL_PLAYER *player = PERSON::as_actual_player(const_cast<PERSON *>(person));
    // Staff are quoted at 0, which closes each rule that needs a minimum fee.
    if (!player)
        return 0;
    const int32_t asking = player->get_asking_price();
    const int32_t value = player->get_value();
    // Asking 4,000,000 with a value of 3,000,000 quotes 3,500,000; asking 3,000,000 with a value
    // of 5,000,000 quotes 3,000,000. Adding half the gap, where halving the sum would also do,
    // keeps large prices from overflowing 32 bits on the way.
    return value < asking ? value + (asking - value) / 2 : asking;
}

// The stories' delivery to the humans watching him, the interested team and his own.
void send_to_watchers(NEWS &news, NEWS_ITEM &item, PERSON *person, TEAM_BASE *team, TEAM_BASE *own)
{
    // Has to come before the sends, since the item carries its status with it: these copies ask
    // for no answer.
    item.set_status(NEWS_ITEM::no_response);
    news.send_news_to_interested_humans(item, person, interested_importance);
    news.send_news_to_shortlisting_humans(item, person);
    news.send_news_to_team_and_interested_humans(item, team, interested_importance);
    if (own)
        news.send_news_to_team_and_interested_humans(item, own, interested_importance);
}

} // namespace

void react_to_liked_move(MORALE_MANAGER &morale, PERSON *person, CONTRACT *contract, TEAM *team, TEAM_BASE *own)
{
    ACTUAL_PLAYER *player = PERSON::as_actual_player(person);
    if (!contract || !player)
        return;
    // These are the same three flags that are read back below as raised. A player unsettled by an
    // earlier interest therefore takes the unhappy path next time, for as long as the flag stays
    // set. A happiness of exactly -50 is not yet unhappy.
    const bool unhappy = (contract->get_happiness_low() & (0x1 | 0x100)) ||
                         (contract->get_happiness_high() & 0x80) || contract->happiness < -50;
    if (unhappy) {
        if (loyalty(person) < 15)
            add_mark(person, marks::agent_approach, relationship_targets::team, 0, 0, team);
        // Returns with or without the mark: an unhappy player of loyalty 15 or more is left as he
        // is, and the morale checks below are kept for settled players.
        return;
    }
    const int32_t interested = reputation_of(team);
    const int32_t current = reputation_of(own);
    // The outcome of the morale calls is read from the contract's flags, so each flag is tested
    // after its call. All three were clear at this point, or the unhappy path would have returned,
    // so a set flag means that this call raised it.
    bool raised = false;
    if (interested > current + 500) {
        morale.react_to_bigger_club_interest(player, contract, own, 0.8);
        raised = (contract->get_happiness_low() & 0x1) != 0;
    } else if (interested < current + 500) {
        morale.check_new_challenge(player, contract, own, 1.0, false);
        raised = (contract->get_happiness_low() & 0x100) != 0;
    } else {
        morale.check_transfer_speculation(player, contract, own, true, false);
        raised = (contract->get_happiness_high() & 0x80) != 0;
    }
    // No mark is left when the morale check raised nothing. The mark has no target: it records
    // that he was unsettled, not by which club.
    if (raised)
        add_mark(person, marks::unsettled_by_story, 0, 60, 0, nullptr);
}

uint8_t SHORTLIST_MAN::get_speculation_size_code(const TEAM_BASE *team, const PERSON *player)
{
    const TEAM_CONTAINER *club = team ? team->get_owner() : nullptr;
    // With a side of the comparison missing, the answer is the middle code.
    if (!club || !player)
        return 73;
    const double national = national_reputation(player);
    const double reputation = club->get_reputation();
    // For a club reputation of 5000 the band runs from 4000 to 6000: 6500 gives 74, 3500 gives 72,
    // and both ends of the band still give 73.
    if (national > 1.2 * reputation)
        return 74;
    if (national < 0.8 * reputation)
        return 72;
    return 73;
}

PERSON *SHORTLIST_MAN::find_displaced_veteran(PERSON *player, TEAM_BASE *team)
{
    TEAM *side = dynamic_cast<TEAM *>(team);
    const uint16_t positions = natural_positions(player);
    if (!side || !player)
        return nullptr;
    const QV_SHORT_DATE now = today();
    PERSON *best = nullptr;
    int32_t best_reputation = 0;
    auto &squad = side->get_players();
    for (int32_t i = 0; i < squad.get_count(); ++i) {
        ACTUAL_PLAYER *p = PERSON::as_actual_player(squad.get(static_cast<int16_t>(i)).get());
        // The wanted player may already be in this squad, and he must not be found as the man he
        // pushes out himself.
        if (!p || p == player || p->get_age(nullptr) < veteran_age)
            continue;
        const int32_t national = p->get_current_reputation();
        // The veteran must be near the team's own standing: at a team reputation of 7000 he needs
        // at least 5750. Men on loan or with a move agreed are passed over, and the positions must
        // match exactly.
        if (national + 1250 < side->get_reputation() || p->get_days_at_club(false) < veteran_days ||
            p->is_on_loan() || p->has_agreed_move() || natural_positions(p) != positions)
            continue;
        const CONTRACT *contract = p->get_contract_with(side);
        // A contract with fewer than 180 days left rules him out, as does one already past its
        // end, since its days are negative. A man with no contract found here stays in the
        // running.
        if (contract && contract->get_end_date().get_days_since(now) < 180)
            continue;
        // The strict comparison keeps the earlier man of the squad list on equal reputations. The
        // test for no best yet lets the first candidate in even at a reputation of 0.
        if (!best || national > best_reputation) {
            best = p;
            best_reputation = national;
        }
    }
    return best;
}

uint8_t SHORTLIST_MAN::create_club_reaction_story(PERSON *person, TEAM_BASE *team, bool ask_only,
                                                  uint8_t preset_code)
{
    TEAM_BASE *own = person ? person->get_club_team() : nullptr;
    CLUB *club = own ? own->get_club() : nullptr;
    // The order matters: a club that is set proves that own is set too, so own is used only after
    // that test.
    if (!team || !club || own->get_owner() == team->get_owner() || !club->get_manager())
        return 0;
    uint8_t code = preset_code;
    // A preset code skips the whole choice. Staff have no rules of their own here, so without a
    // preset their code stays 0 and no story is sent.
    if (code == 0 && PERSON::as_player(person)) {
        const uint8_t status = person->get_squad_status_at(own);
        const int8_t state = financial_state(club);
        // Money comes before the squad plans: a club in state -2 or -1 answers with that whatever
        // the player's status. Being short of money counts only below a reputation of 7500; a
        // bigger club goes on to his status.
        if (state == -2) {
            code = 68;
        } else if (state == -1) {
            code = 67;
        } else if (short_of_money(*club) && reputation_of(own) < 7500) {
            code = 66;
        } else if (status != 0) {
            // By the club's own plans for him: a place he fills for it is defended hardest.
            const SHORTLIST_ENTRY *slot = find_shortlist_entry(club, person);
            // Status 3 gives 17 when the club's own entry has him as both holder and target, and
            // 64 when there is no such entry or it names someone else. Status 5 gives 17 without
            // an entry, 17 when he is both, and 64 otherwise. Other statuses fall one step lower,
            // to 64 when he is both and to 65 in the remaining cases.
            const bool key = status == 2 || status == 3;
            if (!slot)
                code = status == 5 ? 17 : key ? 64 : 65;
            else if (slot->holder == person->get_index() && slot->target == person->get_index())
                code = key || status == 5 ? 17 : 64;
            else
                code = key || status == 5 ? 64 : 65;
        }
    }
    // With ask_only the caller learns the code without any news going out. The code is also
    // returned when there is no news object to send through.
    if (ask_only || code == 0)
        return code;
    NEWS *news = get_news();
    if (!news)
        return code;
    MEDIA_TRANSFER_SPECULATION_NEWS item;
    const CLUB *interested = team->get_club();
    TEAM_BASE *best = get_best_interested_team_excluding(person, team, true);
    // The person goes into either the player's or the staff member's place, the other staying
    // null. The two nulls at the end are the veteran and the lost target, which only the interest
    // story fills.
    item.setup(team, interested ? interested->get_manager() : nullptr,
               interested ? interested->get_chairman() : nullptr, own, club->get_manager(),
               club->get_chairman(), PERSON::as_player(person) ? person : nullptr,
               PERSON::as_player(person) ? nullptr : person, code, best,
               best ? get_best_interested_team_excluding(person, team, best, true) : nullptr,
               fee_figure(person), nullptr, nullptr);
    send_to_watchers(*news, item, person, team, own);
    return code;
}

void SHORTLIST_MAN::create_speculation_story(PERSON *person, TEAM_BASE *team, uint8_t job, bool extra)
{
    NEWS *news = get_news();
    MANAGER_MANAGER *managers = get_manager_manager();
    TEAM *r = dynamic_cast<TEAM *>(team);
    // The mark tested here is the one written at the very end, so a person who already has his
    // interest story is left alone. The team must be a TEAM, because its division and squad are
    // read below.
    if (!news || !managers || !person || !r || has_mark(person, marks::interest_story))
        return;
    TEAM_BASE *own = person->get_club_team();
    // His own club's interest in him is no story.
    if (own && own->get_owner() == r->get_owner())
        return;
    CLUB *interested = r->get_club();
    CLUB *club = own ? own->get_club() : nullptr;
    PERSON *chairman = interested ? interested->get_chairman() : nullptr;
    PERSON *manager = interested ? interested->get_manager() : nullptr;
    const PLAYER *player = PERSON::as_player(person);
    const QV_SHORT_DATE now = today();

    SPECULATION_FACTS f;
    f.as_player = job_is_player(job) && player;
    // Someone who both plays and manages is judged by the job sought: wanted as a player he gets
    // the player rules, wanted as a manager he needs a manager's job at club or national level.
    // Staff wanted for another job have both flags false and end with code 0.
    f.manager_job = job_is_manager(job) &&
                    (job_is_manager(person->get_club_job()) || job_is_manager(person->get_national_job())) &&
                    !f.as_player;
    f.has_team = own != nullptr;
    f.board_confident = club && managers->is_board_delighted(club);
    f.board_unhappy = club && managers->is_board_unhappy(club);
    f.interested_chairman = chairman != nullptr;
    f.interested_manager = manager != nullptr;
    f.interested_human = r->is_human_managed(true);
    f.interested_board_unhappy = interested && managers->is_board_unhappy(interested);
    if (manager)
        f.interested_manager_days = manager->get_days_at_club(false);
    f.interested_league_record = has_league_record(r);
    f.interested_continental = interested && interested->get_continental_cup();
    f.interested_before_season = interested && interested->is_before_season_start();
    f.interested_short = interested && short_of_money(*interested);
    if (const CLUB_FINANCE_BASE *finance = interested ? interested->get_finance() : nullptr)
        f.interested_funds = finance->get_available_funds();
    const COMP *r_division = r->get_division();
    f.interested_lower_active_division =
        r_division && r_division->is_active(true) && r_division->get_league_level() > 0;
    f.interested_reputation = r->get_reputation();
    f.own_reputation = reputation_of(own);
    f.own_manager = club && club->get_manager();
    f.own_short = club && short_of_money(*club);
    f.own_deep_in_debt = financial_state(club) == -2;
    const TEAM *s = dynamic_cast<const TEAM *>(own);
    // The division has to be set as well as equal, or two teams without a division would pass as
    // sharing one.
    f.rivals = s && s->get_division() && s->get_division() == r_division && club && interested &&
               club->get_rival_level(interested) > 0;
    f.interested_preseason_higher = r->is_preseason_in_higher_division();
    const COMP *s_division = s ? s->get_division() : nullptr;
    // A smaller level number is higher up the pyramid: a team at level 1 plays above one at level
    // 2. A set s_division also proves that s is set, which the later tests rely on.
    f.own_higher_division = s_division && s_division->is_active(true) && r_division &&
                            r_division->is_active(true) && s->get_nation() &&
                            s->get_nation() == r->get_nation() &&
                            s_division->get_league_level() < r_division->get_league_level();
    f.extra = extra;
    f.interested_nation = r->get_nation();
    f.person_nation = person->get_nationality();
    f.team_nation = own ? own->get_nation() : nullptr;
    f.age = person->get_age(nullptr);
    f.caps = person->get_international_caps();
    f.national = national_reputation(person);
    f.potential = player ? player->get_potential_ability() : 0;
    f.sale_weight = sale_weight(person);
    f.form = recent_form(person);
    f.favours_club = favours_club(person, club);
    const CONTRACT *contract = own ? person->get_contract_with(own) : person->get_main_contract();
    if (contract) {
        const int32_t days_left = contract->get_end_date().get_days_since(now);
        // Day 0 and day 250 both count. A contract past its end gives negative days and is not
        // taken as ending.
        f.contract_ending = days_left >= 0 && days_left <= 250;
        f.happiness = contract->happiness;
        f.loan_contract = contract->get_kind() == contract_kinds::loan;
        f.trial_contract = contract->get_kind() == contract_kinds::trial;
        f.listed = contract->transfer_status &
                   (transfer_status_flags::listed | transfer_status_flags::listed_by_request);
    }
    f.fee = fee_figure(person);
    TEAM_BASE *best = get_best_interested_team_excluding(person, r, true);
    // Excludes both the interested team and the best other one, so the three teams of a story
    // differ. Without a best there is no next, which the code rules rely on when they test next
    // first.
    TEAM_BASE *next = best ? get_best_interested_team_excluding(person, r, best, true) : nullptr;
    f.best_team = best != nullptr;
    f.best_reputation = reputation_of(best);
    f.next_team = next != nullptr;
    // A young player the interested team would build around pushes a senior man out.
    PERSON *veteran = nullptr;
    // Reads the facts filled in above, so it must stay after them. A potential of 120 sets the bar
    // at 8400 for his own team's reputation. The test also spares the walk through the squad for
    // players who cannot lead to a veteran story.
    if (player && f.age < 24 && f.own_reputation < 70 * f.potential && !f.interested_league_record &&
        f.national > 4750)
        veteran = find_displaced_veteran(person, r);
    f.veteran = veteran != nullptr;
    const SHORTLIST_ENTRY *slot = find_shortlist_entry(interested, person);
    // A negative index means that the entry has no lost target.
    PERSON *lost = slot && slot->lost_target >= 0 ? person_at(slot->lost_target) : nullptr;
    const TEAM_CONTAINER *lost_club = lost ? lost->get_club() : nullptr;
    // A lost target without a club, or now at the same club as the wanted person, is dropped,
    // which closes story 70 and leaves him out of the news item.
    if (!lost_club || lost_club == club)
        lost = nullptr;
    f.lost_target = lost != nullptr;
    f.slot_status = slot ? slot->squad_status : 0;

    const uint8_t code = choose_speculation_code(f, random);
    // Leaves before any mark is written, so a person without a story today can still get one on a
    // later call.
    if (code == 0)
        return;
    MEDIA_TRANSFER_SPECULATION_NEWS item;
    item.setup(r, manager, chairman, own, club ? club->get_manager() : nullptr,
               club ? club->get_chairman() : nullptr, f.as_player ? person : nullptr,
               f.as_player ? nullptr : person, code, best, next, f.fee, veteran, lost);
    // Both managers are asked first; the watchers' copies ask nothing.
    item.mark_changed();
    item.set_status(NEWS_ITEM::response_optional);
    item.set_response_window(2);
    news->send_news_to_team(item, own);
    news->send_news_to_team(item, r);
    // The same item is sent again, so the status must change between the two groups; left as it
    // was, it would ask the watchers for an answer too.
    item.set_status(NEWS_ITEM::no_response);
    news->send_news_to_interested_humans(item, person, interested_importance);
    news->send_news_to_shortlisting_humans(item, person);
    news->send_news_to_team_and_interested_humans(item, r, interested_importance);

    // Staff get none of these marks and no morale reaction, only the closing mark.
    if (f.as_player) {
        add_mark(person, marks::interest_level, relationship_targets::team,
                 static_cast<int8_t>(1 + random.get_number(3)), 0, r);
        add_mark(person, marks::club_interest, relationship_targets::team, 100, 0, r);
        add_mark(person, marks::interest_news, relationship_targets::team, 10, 11, r);
        MORALE_MANAGER *morale = get_morale_manager();
        // Only players with a national reputation of 6500 or more react, and only when both sides
        // have a club.
        if (club && interested && morale && f.national > 6499)
            morale->react_to_interest(person, interested, club);
    }
    // Last: the mark that no second interest story is written about him.
    add_mark(person, marks::interest_story, 0, 30, 0, nullptr);
}

void SHORTLIST_MAN::create_player_reaction_story(PERSON *person, TEAM_BASE *team)
{
    NEWS *news = get_news();
    TEAM *r = dynamic_cast<TEAM *>(team);
    TEAM_BASE *own = person ? person->get_club_team() : nullptr;
    // The morale manager is tested here because it is dereferenced without a test further down. A
    // person with fewer than 50 days at his club gives no answer.
    if (!news || !get_manager_manager() || !get_morale_manager() || !get_media_manager() || !r || !own ||
        own->get_owner() == r->get_owner() || person->get_days_at_club(false) < 50)
        return;
    CLUB *club = own->get_club();
    CLUB *interested = r->get_club();
    const PLAYER *player = PERSON::as_player(person);
    const SHORTLIST_ENTRY *slot = find_shortlist_entry(interested, person);
    uint8_t status = 2;
    // The fit is judged by the role the interested team has in mind for him, taken from its
    // shortlist entry or else from its expected status, not by his standing at his present club.
    if (player)
        status = slot ? slot->squad_status : get_expected_squad_status(r, person);

    REACTION_FACTS f;
    // Also fills in the reasons to join and to stay. Staff, and teams without a club, keep a fit
    // of 0 and no reasons, which sends them to the middle rules of the reaction codes.
    if (player && interested)
        f.fit = player->get_squad_fit(interested, status, 0, f.join_reasons, f.stay_reasons);
    CONTRACT *contract = person->get_contract_with(own);
    // Without a contract at his team the happiness and the transfer flags stay 0, so he counts as
    // neither unhappy nor listed.
    if (contract) {
        f.happiness = contract->happiness;
        f.transfer_status = contract->transfer_status;
        f.listed = contract->transfer_status &
                   (transfer_status_flags::listed | transfer_status_flags::listed_by_request);
    }
    f.loyalty = loyalty(person);
    f.ambition = ambition(person);
    f.professionalism = professionalism(person);
    f.temperament = temperament(person);
    f.age = person->get_age(nullptr);
    f.national = national_reputation(person);
    f.form = recent_form(person);
    f.sale_weight = sale_weight(person);
    f.interested_reputation = r->get_reputation();
    f.own_reputation = reputation_of(own);
    f.favours_club = favours_club(person, club);
    const NATION *nation = r->get_nation();
    f.same_nation = nation && nation == person->get_nationality() && nation == own->get_nation();
    TEAM_BASE *best = get_best_interested_team_excluding(person, r, true);
    f.best_team = best != nullptr;
    f.best_reputation = reputation_of(best);
    f.own_short = club && short_of_money(*club);

    const uint8_t code = choose_player_reaction_code(f, random);
    // Runs after the code is chosen, because it can change the contract the facts were read from,
    // and before the test for 0, so that a liked move leaves its effect even when no story is
    // written.
    if (f.fit >= 5001)
        react_to_liked_move(*get_morale_manager(), person, contract, r, own);
    if (code == 0)
        return;
    MEDIA_TRANSFER_SPECULATION_NEWS item;
    item.setup(r, interested ? interested->get_manager() : nullptr,
               interested ? interested->get_chairman() : nullptr, own, club ? club->get_manager() : nullptr,
               club ? club->get_chairman() : nullptr, player ? person : nullptr, player ? nullptr : person,
               code, best, best ? get_best_interested_team_excluding(person, r, best, true) : nullptr,
               fee_figure(person), nullptr, nullptr);
    // The interest_story mark is neither tested nor written on this path, so his answer does not
    // use up the one interest story about him.
    send_to_watchers(*news, item, person, r, own);
}
