// The press's comment on a player's form at his team: each step of the story is a marker
// whose sub-kind is the story told, and its story flags decide which step may follow.
#include "managers/media_manager.h"

#include "competitions/comp_manager.h"
#include "competitions/fixture.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/persons/actual_person.h"
#include "database/persons/contract.h"
#include "database/persons/person_parts.h"
#include "database/persons/player.h"
#include "foundation/random.h"
#include "managers/media_story_support.h"
#include "managers/morale/morale_values.h"
#include "news/kinds/form_texts.h"
#include "news/kinds/player_form_news.h"
#include "news/news.h"

#include <cstring>
#include <memory>

using namespace media_stories;

namespace {

constexpr uint8_t story_importance = 6;

namespace form_flags {
// This bit opens no step; every other one opens a single step in manager_step or player_step.
// flags_of and apply_form_response write the same bits as plain numbers, so a changed value has to
// change there too.
constexpr uint32_t computer_may_stop = 0x1;
constexpr uint32_t loyal = 0x8;
constexpr uint32_t professional = 0x20;
constexpr uint32_t reputation_gap = 0x40;
constexpr uint32_t support = 0x80;
constexpr uint32_t inconsistent = 0x100;
constexpr uint32_t newcomer = 0x200;
constexpr uint32_t backed = 0x400;
constexpr uint32_t ambitious = 0x800;
constexpr uint32_t settled = 0x1000;
constexpr uint32_t expensive = 0x800000;
} // namespace form_flags

// 53 is 0x400 + 0x200 + 0x100 + 0x80 + 0x40 + 0x1: all five manager steps and the chance to stop.
// Its followers 55, 58 and 59 open player steps. A story with 0 or just 0x1 is told and ends
// there.
uint32_t flags_of(uint8_t story)
{
    switch (story) {
    case 50:
    case 57: return 0x1;
    case 51: return 0x9;
    case 53: return 0x7C1;
    case 55: return 0x1821;
    case 58:
    case 59: return 0x1021;
    case 63: return 0x800000;
    default: return 0;
    }
}

// Whether a text of the story names the other side of a match.
bool names_opponent(uint16_t story)
{
    int32_t count = 0;
    const form_texts::FORM_TEXT_ROW *rows = form_texts::get_rows(count);
    for (int32_t i = 0; i < count; ++i)
        if (rows[i].story == story && std::strstr(rows[i].text, "<%team#2"))
            return true;
    return false;
}

// The team's last played match this year, a copy; none without one.
std::unique_ptr<FIXTURE> last_result(const TEAM_BASE *team)
{
    COMP_MANAGER *calendar = get_comp_manager();
    if (!calendar)
        return nullptr;
    QV_SHORT_DATE from = today();
    std::unique_ptr<FIXTURE_LIST> found(calendar->create_next_fixtures_list(from, 1, nullptr, team, false, true, 1));
    if (!found || found->get_count() == 0)
        return nullptr;
    // The list owns its copies; the one taken out is ours.
    std::unique_ptr<FIXTURE> result(found->get(0));
    // The entry must leave the list before found is destroyed, or two owners would delete the same
    // fixture.
    found->remove(0, false, false);
    return result;
}

// Without a non-player side the value is 0, which fails every draw(10) < 0 test in manager_step
// but passes the one against 8 + draw(5).
int32_t man_management(PERSON *manager)
{
    const NON_PLAYER *staff = PERSON::as_non_player(manager);
    return staff ? staff->get_man_management() : 0;
}

int32_t motivating(PERSON *manager)
{
    const NON_PLAYER *staff = PERSON::as_non_player(manager);
    return staff ? staff->get_motivating() : 0;
}

int32_t judging_ability(PERSON *manager)
{
    const NON_PLAYER *staff = PERSON::as_non_player(manager);
    return staff ? staff->get_judging_ability() : 0;
}

// The manager's steps, tried only at a team no human runs; the sub-kind they add, or 0.
uint8_t manager_step(RANDOM &random, uint32_t flags, TEAM *team, PERSON *player)
{
    PERSON *manager = team->get_manager();
    if (!manager)
        return 0;
    const auto draw = [&](int32_t n) { return MEDIA_MANAGER::draw_below(random, n); };
    // The first success wins, so earlier steps take chances from later ones. Above reputation
    // 6250, man management 7 succeeds on draws 0 to 6, and 10 or more can't fail; motivating is
    // the second try.
    if (flags & form_flags::backed) {
        if (team->get_reputation() > 6250 && draw(10) < man_management(manager))
            return 59;
        if (draw(10) < motivating(manager))
            return 59;
    }
    if (flags & form_flags::support) {
        if (draw(10) < man_management(manager))
            return 56;
        if (draw(10) < motivating(manager))
            return 56;
    }
    if (flags & form_flags::inconsistent) {
        const PLAYER *playing = PERSON::as_player(player);
        // The two limits are drawn separately, from 8 to 12. A value of 7 is always below, 11 only
        // on a draw of 4, and 12 never.
        if (man_management(manager) < 8 + draw(5) && playing && playing->get_consistency() < 8 + draw(5))
            return 57;
    }
    if ((flags & form_flags::newcomer) && player->get_days_at_club(false) < draw(200) &&
        man_management(manager) < draw(15))
        return 58;
    if (flags & form_flags::reputation_gap) {
        const PLAYER *playing = PERSON::as_player(player);
        const int32_t ability = playing ? playing->get_current_ability() : 0;
        // Ability 120 gives 50 * 120 + 1500 = 7500, so a team of reputation 7000 passes. Judging
        // ability of 7 or more closes the step, as the draw is at most 7.
        if (team->get_reputation() < 50 * ability + 1500 && judging_ability(manager) < draw(8))
            return 55;
    }
    return 0;
}

// The player's own steps, tried at every team; the sub-kind they add, or 0.
uint8_t player_step(RANDOM &random, uint32_t flags, TEAM *team, PERSON *player)
{
    const auto draw = [&](int32_t n) { return MEDIA_MANAGER::draw_below(random, n); };
    if ((flags & form_flags::loyal) && loyalty(player) >= 17 && draw(2) != 0)
        return 52;
    // Story 55 opens this step and the settled one. This comes first, and ambition of 10 or more
    // with loyalty under 18 always takes it.
    if ((flags & form_flags::ambitious) && draw(10) < ambition(player) && loyalty(player) < 18)
        return 60;
    if (flags & form_flags::settled) {
        const int32_t settled_ambition = 15 + draw(5);
        if (ambition(player) < settled_ambition && 5 + draw(6) < loyalty(player))
            return 61;
    }
    if ((flags & form_flags::professional) && professionalism(player) >= 11 && draw(12) < professionalism(player))
        return 54;
    if (flags & form_flags::expensive) {
        const CONTRACT *contract = player->get_contract_with(team);
        const PLAYER *playing = PERSON::as_player(player);
        if (is_first_team_status(contract) && contract->weekly_wage >= 7501 && playing) {
            // Higher consistency tends to raise the doubt and so makes the story rarer: 5 gives 0
            // to 4, against a draw of 0 to 24.
            const int32_t doubt = draw(playing->get_consistency());
            if (doubt < draw(25))
                return 72;
        }
    }
    return 0;
}

} // namespace

// The old marker goes first, so an early return uses it up too, and at most one new marker
// follows. The marker argument is the caller's copy and stays readable after the removal.
void MEDIA_MANAGER::process_form_marker(ACTUAL_PERSON *player, const STORY_MARKER &marker, int32_t index)
{
    remove_person_relationship(player, index);
    auto *team = dynamic_cast<TEAM *>(team_target(marker));
    if (!team || !player || marker.sub_kind == 0)
        return;
    const uint32_t flags = flags_of(marker.sub_kind);
    const bool human = team->is_human_managed(false);

    // The stories that name the other side take it from the team's last match.
    std::unique_ptr<FIXTURE> fixture = names_opponent(marker.sub_kind) ? last_result(team) : nullptr;
    // Null without a fixture or when it is no RESULT. It points into fixture, which must live
    // until the item is sent.
    const RESULT *result = dynamic_cast<const RESULT *>(fixture.get());
    MEDIA_PLAYER_FORM_NEWS item;
    item.setup(team, player, result, nullptr, nullptr, marker.sub_kind, flags, nullptr, true);
    if (NEWS *news = get_news())
        news->send_news_to_interested_humans(item, player, story_importance);

    RANDOM random;
    uint8_t next = 0;
    if (!human) {
        // One time in three the story ends here, after its news has gone out.
        if ((flags & form_flags::computer_may_stop) && draw_below(random, 3) == 0)
            return;
        next = manager_step(random, flags, team, player);
    }
    // At a human's team 53 gets nothing from player_step, since its step bits belong to
    // manager_step; apply_form_response can carry the story on instead.
    if (next == 0)
        next = player_step(random, flags, team, player);
    if (next != 0)
        add_person_relationship(player, team, story_marker_kinds::player_form, next, 0);
}

void MEDIA_MANAGER::apply_form_response(TEAM_BASE *team, PERSON *player, uint32_t answer_flags)
{
    // The first answer in this order decides the next story.
    static constexpr struct
    {
        uint32_t flag;
        uint8_t sub_kind;
    } answers[] = {{0x40, 55}, {0x80, 56}, {0x100, 57}, {0x400, 59}, {0x200, 58}};
    // With 0x600 set, 0x400 stands earlier in the table and adds 59, so 58 isn't reached. No
    // matching bit adds no marker.
    for (const auto &answer : answers)
        if (answer_flags & answer.flag) {
            add_person_relationship(player, team, story_marker_kinds::player_form, answer.sub_kind, 0);
            return;
        }
}
