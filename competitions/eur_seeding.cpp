#include "competitions/eur_seeding.h"

#include "competitions/actual_comp.h"
#include "competitions/comp_records.h"
#include "competitions/find_comp.h"
#include "competitions/fixture.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"
#include "foundation/error_reporter.h"

#include <algorithm>
#include <vector>

namespace {

// The season whose places come from the world file, not from play.
constexpr uint16_t first_season = 2002;
// Nations with a place of their own in the rankings.
constexpr int32_t liechtenstein = 778;
constexpr int32_t scotland = 793;
constexpr int32_t germany = 771;
constexpr int32_t italy = 776;
// The latest season start that still lets a nation's clubs be chosen from its own season.
constexpr int16_t latest_entry_start_day = 210;
// A place already kept back for a team (the UEFA Cup holder's).
constexpr uint8_t reserved_stage = 255;
// The stage names that give every side of a tie a bonus point: quarter-finals,
// semi-finals, final; and the first leg of a tie.
constexpr int32_t quarter_final_name = 17;
constexpr int32_t semi_final_name = 18;
constexpr int32_t final_name = 20;
constexpr int32_t first_leg_name = 3;
// The years of the yearly values that make a coefficient.
constexpr int32_t coefficient_years = 5;

int32_t comp_id(const COMP *comp)
{
    return comp ? comp->get_unique_id() : -1;
}

QV_SHORT_DATE day_of(int32_t day, int32_t month, uint16_t year)
{
    QV_SHORT_DATE date;
    date.set_date(day, month, year, 0);
    return date;
}

bool is_on_or_after(const QV_SHORT_DATE &today, const QV_SHORT_DATE &date)
{
    if (today.get_year() != date.get_year())
        return today.get_year() > date.get_year();
    return today.get_day_of_year() >= date.get_day_of_year();
}

int32_t stage_name_id(const STAGE_NAME *name)
{
    return name ? name->get_unique_id() : -1;
}

// A competition the allocation needs is part of the European group; without it its
// allocation cannot run.
bool have_comp(const ACTUAL_COMP *comp)
{
    if (!comp)
        report_error(true, "EUR_SEEDING::allocate_places() - competition missing", 0);
    return comp != nullptr;
}

// Places per rank, per stage.
void champions_league_places_by_rank(int32_t r, uint8_t *places)
{
    static const uint8_t table[8][4] = {{2, 2, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0},
                                        {0, 1, 1, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    const int32_t row = r <= 2 ? 0 : r <= 5 ? 1 : r <= 8 ? 2 : r == 9 ? 3 : r <= 14 ? 4 : r == 15 ? 5 : r <= 28 ? 6 : 7;
    std::copy(table[row], table[row] + 4, places);
}

void uefa_cup_places_by_rank(int32_t r, uint8_t *places)
{
    uint8_t first = 0;
    uint8_t second = 1;
    if (r <= 2 || r == 4) {
        first = 3, second = 0;
    } else if (r == 3 || r == 6 || r == 7) {
        first = 4, second = 0;
    } else if (r == 5) {
        first = 3, second = 1;
    } else if (r == 8 || r == 12 || r == 15 || r == 16) {
        first = 1, second = 2;
    } else if (r <= 14) {
        first = 1, second = 1;
    } else if (r <= 20) {
        first = 0, second = 3;
    } else if (r <= 47) {
        first = 0, second = 2;
    }
    places[0] = first;
    places[1] = second;
}

void intertoto_cup_places_by_rank(int32_t k, uint8_t *places)
{
    static const uint8_t table[5][3] = {{1, 1, 0}, {0, 2, 0}, {0, 0, 2}, {0, 0, 1}, {0, 0, 0}};
    const int32_t row = k <= 7 ? 0 : k <= 9 ? 1 : k <= 17 ? 2 : k <= 41 ? 3 : 4;
    std::copy(table[row], table[row] + 3, places);
}

int compare_coefficients(const void *left, const void *right)
{
    const EURO_NATION *l = *static_cast<const EURO_NATION *const *>(left);
    const EURO_NATION *r = *static_cast<const EURO_NATION *const *>(right);
    return l->coefficient > r->coefficient ? -1 : l->coefficient < r->coefficient ? 1 : 0;
}

// The team's place this season and its next qualification cleared.
void enter_for_season(TEAM *team, ACTUAL_COMP *comp, uint8_t stage)
{
    team->set_continental_cup(comp);
    team->set_continental_cup_stage(stage);
    team->set_continental_cup_place(nullptr, 0);
}

// The codes a league (253), a national cup (254) and a league cup (252) give the places
// they hand over.
constexpr uint8_t first_handed_over_code = 252;
constexpr uint8_t last_handed_over_code = 254;

// The places the nation's competitions handed over earlier are taken back, to be handed
// over afresh from the tables as they stand.
void take_back_handed_over_places(const DATABASE_TABLE *teams, const NATION *nation)
{
    for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        const uint8_t code = team ? team->get_continental_place_stage() : 0;
        if (team && team->get_nation() == nation && team->get_continental_place() && code >= first_handed_over_code &&
            code <= last_handed_over_code)
            team->set_continental_cup_place(nullptr, 0);
    }
}

// The nation's own active group, whose competitions are played in this game.
RULE_GROUP *modelled_group(const NATION *nation)
{
    RULE_GROUP *group = nation ? nation->get_rule_group() : nullptr;
    if (!group || !group->active || group->get_nation() != nation)
        return nullptr;
    return group;
}

// A season that ends in May, June, July or August: by the allocation its clubs are, or
// soon will be, chosen by the season itself.
bool ends_in_summer(const RULE_GROUP &group)
{
    const int32_t end_month = group.get_season_end().get_month();
    return end_month >= 4 && end_month <= 7;
}

// A UEFA Cup holder's kept place is given up when the holder won its league in a season
// over before the allocation, whose final table gives its nation's places now: the
// champion plays in the Champions League as champion, as a summer season's champion does
// whose league handed it that place before the cup's final.
void release_champions_kept_places(const DATABASE_TABLE *teams, const ACTUAL_COMP *uefa_cup)
{
    for (int32_t i = 0; uefa_cup && teams && i < teams->get_count(); ++i) {
        auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
        if (!team || team->get_continental_place() != uefa_cup ||
            team->get_continental_place_stage() != reserved_stage)
            continue;
        const RULE_GROUP *group = modelled_group(team->get_nation());
        if (!group || !group->get_settings() || ends_in_summer(*group))
            continue;
        const ACTUAL_COMP *top = group->find_comp_by_type(comp_types::top_league);
        if (top && team->get_last_position() == 1 &&
            comp_id(team->get_last_division()) == top->get_unique_id())
            team->set_continental_cup_place(nullptr, 0);
    }
}

} // namespace

uint8_t EURO_NATION::get_place_count(const COMP *comp) const
{
    int32_t sum = 0;
    switch (comp_id(comp)) {
    case european_comp_ids::champions_league:
        for (const uint8_t places : champions_league_places)
            sum += places;
        break;
    case european_comp_ids::uefa_cup:
        for (const uint8_t places : uefa_cup_places)
            sum += places;
        break;
    case european_comp_ids::intertoto_cup:
        for (const uint8_t places : intertoto_cup_places)
            sum += places;
        break;
    default:
        break;
    }
    return static_cast<uint8_t>(std::min(sum, 255));
}

bool EURO_NATION::pack(DATA_STREAM &stream) const
{
    if (!DATABASE::write_record_reference_16(nation, stream))
        return false;
    for (const uint8_t places : champions_league_places)
        if (!stream.write_char(places))
            return false;
    for (const uint8_t places : uefa_cup_places)
        if (!stream.write_char(places))
            return false;
    for (const uint8_t places : intertoto_cup_places)
        if (!stream.write_char(places))
            return false;
    if (!stream.write_float(coefficient) || !stream.write_short(season_points) || !stream.write_char(clubs_entered))
        return false;
    for (const uint8_t places : allocated_places)
        if (!stream.write_char(places))
            return false;
    return stream.write_char(pending_count);
}

bool EURO_NATION::unpack(DATA_STREAM &stream, DATABASE &database)
{
    // An entry stands for a nation of the world.
    if (!database.read_nation_reference(nation, stream) || !nation)
        return false;
    for (uint8_t &places : champions_league_places)
        if (!stream.read_char(places))
            return false;
    for (uint8_t &places : uefa_cup_places)
        if (!stream.read_char(places))
            return false;
    for (uint8_t &places : intertoto_cup_places)
        if (!stream.read_char(places))
            return false;
    if (!stream.read_float(coefficient) || !stream.read_short(season_points) || !stream.read_char(clubs_entered))
        return false;
    for (uint8_t &places : allocated_places)
        if (!stream.read_char(places))
            return false;
    return stream.read_char(pending_count);
}

bool FUTURE_EURO_TEAM::pack(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    return database && database->write_comp_reference(comp, stream) && stream.write_char(stage) &&
           DATABASE::write_record_reference_16(nation, stream);
}

bool FUTURE_EURO_TEAM::unpack(DATA_STREAM &stream, DATABASE &database)
{
    COMP *read = nullptr;
    if (!database.read_comp_reference(read, stream))
        return false;
    // A held place is for a running competition and a nation.
    comp = dynamic_cast<ACTUAL_COMP *>(read);
    return comp && stream.read_char(stage) && database.read_nation_reference(nation, stream) && nation;
}

EUR_SEEDING::EUR_SEEDING() : CONTINENTAL_CUP_SEEDING(europe) {}

ACTUAL_COMP *EUR_SEEDING::get_comp(int32_t index) const
{
    switch (index) {
    case 0:
        return champions_league;
    case 1:
        return uefa_cup;
    case 2:
        return intertoto_cup;
    default:
        return nullptr;
    }
}

EURO_NATION *EUR_SEEDING::find_nation_entry(const NATION *nation) const
{
    for (int32_t i = 0; nation && i < nations.get_count(); ++i) {
        EURO_NATION *entry = nations.get(i);
        if (entry && entry->nation == nation)
            return entry;
    }
    return nullptr;
}

void EUR_SEEDING::setup_first_season()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const uint16_t year = database->get_current_date().get_year();
    allocation_date = day_of(15, 5, year);
    coefficient_date = day_of(30, 5, year);
    champions_league = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(*database, european_comp_ids::champions_league));
    uefa_cup = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(*database, european_comp_ids::uefa_cup));
    intertoto_cup = dynamic_cast<ACTUAL_COMP *>(find_comp_by_id(*database, european_comp_ids::intertoto_cup));
    nations.clear(true, true);
    const DATABASE_TABLE *table = database->get_table(table_ids::nations);
    for (int32_t i = 0; table && i < table->get_count(); ++i) {
        auto *nation = dynamic_cast<NATION *>(table->get_record(i));
        const CONTINENT *continent = nation ? nation->get_continent() : nullptr;
        if (!continent || continent->get_unique_id() != europe)
            continue;
        auto *entry = new EURO_NATION;
        entry->nation = nation;
        if (nations.add(entry) < 0) {
            delete entry;
            break;
        }
    }
    update_coefficients(true);
    assign_places();
}

void EUR_SEEDING::daily_step()
{
    const DATABASE *database = get_database();
    if (!database)
        return;
    const QV_DATE &now = database->get_current_date();
    const QV_SHORT_DATE today(now.get_day_of_year(), now.get_year());
    if (is_on_or_after(today, allocation_date)) {
        allocate_places();
        allocation_date = day_of(15, 5, static_cast<uint16_t>(allocation_date.get_year() + 1));
    }
    if (is_on_or_after(today, coefficient_date)) {
        update_coefficients(false);
        assign_places();
        coefficient_date = day_of(30, 5, static_cast<uint16_t>(coefficient_date.get_year() + 1));
    }
}

void EUR_SEEDING::update_coefficients(bool first_time)
{
    const uint16_t year = RULE_GROUP::season_year();
    for (int32_t i = 0; i < nations.get_count(); ++i) {
        EURO_NATION *entry = nations.get(i);
        NATION *nation = entry ? entry->nation : nullptr;
        if (!nation)
            continue;
        ARRAY<float, int8_t> &values = nation->get_coefficient_history();
        if (!first_time) {
            nation->shift_coefficient_history();
            if (year != first_season)
                nation->set_latest_coefficient(entry->clubs_entered
                                                   ? static_cast<float>(entry->season_points) /
                                                         static_cast<float>(2 * entry->clubs_entered)
                                                   : 0.0f);
            // Each season's points count for that season only.
            entry->season_points = 0;
        }
        float sum = 0.0f;
        // A short list warns for each missing year, which counts nothing.
        for (int32_t y = 0; y < coefficient_years; ++y)
            sum += values.get(y);
        entry->coefficient = sum;
    }
    nations.sort(compare_coefficients);
}

void EUR_SEEDING::assign_places()
{
    const bool first = RULE_GROUP::season_year() == first_season;
    int32_t r = 0;
    int32_t k = 0;
    for (int32_t i = 0; i < nations.get_count(); ++i) {
        EURO_NATION *entry = nations.get(i);
        if (!entry)
            continue;
        std::fill(std::begin(entry->champions_league_places), std::end(entry->champions_league_places), 0);
        std::fill(std::begin(entry->uefa_cup_places), std::end(entry->uefa_cup_places), 0);
        std::fill(std::begin(entry->intertoto_cup_places), std::end(entry->intertoto_cup_places), 0);
        const int32_t id = entry->nation ? entry->nation->get_unique_id() : -1;
        if (id == liechtenstein)
            continue;
        champions_league_places_by_rank(r, entry->champions_league_places);
        uefa_cup_places_by_rank(r, entry->uefa_cup_places);
        ++r;
        if (id == scotland)
            continue;
        if (first && (id == germany || id == italy)) {
            std::fill(std::begin(entry->intertoto_cup_places), std::end(entry->intertoto_cup_places), 1);
            continue;
        }
        intertoto_cup_places_by_rank(k, entry->intertoto_cup_places);
        ++k;
    }
}

bool EUR_SEEDING::set_continental_cup(TEAM *team, ACTUAL_COMP *comp, uint8_t stage, int16_t &counter,
                                      EURO_NATION *entry)
{
    if (team) {
        if (!enter_team(team, counter, comp, stage, team->get_nation()))
            return false;
        if (!entry)
            entry = find_nation_entry(team->get_nation());
        if (entry && entry->clubs_entered < 255)
            ++entry->clubs_entered;
        return true;
    }
    // A place can be held only for a nation whose own season is played.
    if (!entry || !modelled_group(entry->nation)) {
        report_error(true, "EUR_SEEDING::set_continental_cup() - team should have active rule group", 0);
        return false;
    }
    auto *place = new FUTURE_EURO_TEAM;
    place->comp = comp;
    place->stage = stage;
    place->nation = entry->nation;
    if (pending_places.add(place) < 0) {
        delete place;
        return false;
    }
    if (entry->pending_count < 255)
        ++entry->pending_count;
    ++counter;
    return true;
}

void EUR_SEEDING::allocate_places()
{
    const DATABASE *database = get_database();
    release_champions_kept_places(database ? database->get_table(table_ids::teams) : nullptr, uefa_cup);
    fill_last_positions();
    for (int32_t i = 0; i < nations.get_count(); ++i)
        if (EURO_NATION *entry = nations.get(i))
            entry->clubs_entered = 0;
    if (have_comp(champions_league))
        allocate_champions_league();
    TEAM *uefa_cup_holder = have_comp(uefa_cup) ? allocate_uefa_cup() : nullptr;
    if (have_comp(intertoto_cup))
        allocate_intertoto_cup();
    for (int32_t i = 0; i < nations.get_count(); ++i)
        if (EURO_NATION *entry = nations.get(i)) {
            entry->allocated_places[0] = entry->get_place_count(champions_league);
            entry->allocated_places[1] = entry->get_place_count(uefa_cup);
            entry->allocated_places[2] = entry->get_place_count(intertoto_cup);
        }
    empty_last_positions();
    // The first season's clearing is for the qualifications read from the world; the
    // holder's kept place was made just now and stays.
    if (uefa_cup_holder)
        uefa_cup_holder->set_continental_cup_place(uefa_cup, reserved_stage);
}

bool EUR_SEEDING::allocate_holder(ACTUAL_COMP *comp, int16_t &counter, const NATION *&holder_nation)
{
    const COMP_HISTORY *history = comp->get_history();
    auto *holder = history ? dynamic_cast<TEAM *>(history->teams[COMP_HISTORY::winner]) : nullptr;
    if (!holder || !set_continental_cup(holder, comp, 0, counter, nullptr))
        return false;
    holder_nation = holder->get_nation();
    return true;
}

void EUR_SEEDING::allocate_stages(ACTUAL_COMP *comp, int32_t *capacity, int32_t stage_count,
                                  const NATION *holder_nation, int16_t &counter)
{
    const bool intertoto = comp == intertoto_cup;
    for (int32_t n = 0; n < nations.get_count(); ++n) {
        EURO_NATION *entry = nations.get(n);
        if (!entry || !entry->nation)
            continue;
        uint8_t *places = comp == champions_league ? entry->champions_league_places
                          : comp == uefa_cup       ? entry->uefa_cup_places
                                                   : entry->intertoto_cup_places;
        const RULE_GROUP *group = entry->nation->get_rule_group();
        const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
        const bool deferral = group && group->active && (!settings || ends_in_summer(*group));
        uint8_t placed[4] = {};
        if (holder_nation && entry->nation == holder_nation) {
            // The holder's direct place is one of its nation's.
            for (int32_t s = stage_count - 1; s >= 0; --s)
                if (places[s] > 0) {
                    --places[s];
                    break;
                }
            ++places[0];
            placed[0] = 1;
        }
        for (int32_t i = 0; i < stage_count;) {
            if (placed[i] >= places[i]) {
                ++i;
                continue;
            }
            if (capacity[i] == 0) {
                // The stage is full: the place moves a stage on, and past the last it goes.
                --places[i];
                if (i + 1 < stage_count)
                    ++places[i + 1];
                continue;
            }
            TEAM *team = find_nation_team(entry->nation, 0, true, comp, deferral);
            const bool entered = set_continental_cup(team, comp, static_cast<uint8_t>(i), counter, entry);
            if (entered)
                --capacity[i];
            if (entered || intertoto) {
                // An Intertoto Cup place nobody can take is spent all the same.
                ++placed[i];
                i = 0;
            } else {
                // Neither a club nor a held place can take it.
                --places[i];
            }
        }
    }
}

void EUR_SEEDING::allocate_champions_league()
{
    int32_t capacity[4] = {16, 18, 19, 18};
    int16_t counter = 0;
    const NATION *holder_nation = nullptr;
    if (allocate_holder(champions_league, counter, holder_nation))
        capacity[0] = 15;
    allocate_stages(champions_league, capacity, 4, holder_nation, counter);
    champions_league->set_start_day(ACTUAL_COMP::start_at_once);
}

TEAM *EUR_SEEDING::allocate_uefa_cup()
{
    int32_t capacity[2] = {36, 82};
    int16_t counter = 0;
    const NATION *holder_nation = nullptr;
    TEAM *holder = nullptr;
    if (allocate_holder(uefa_cup, counter, holder_nation)) {
        // The holder's place is kept; the cup enters it when it builds its first stage.
        holder = dynamic_cast<TEAM *>(uefa_cup->get_history()->teams[COMP_HISTORY::winner]);
        holder->set_continental_cup_place(uefa_cup, reserved_stage);
        holder->set_continental_cup(nullptr);
        capacity[0] = 35;
    }
    allocate_stages(uefa_cup, capacity, 2, holder_nation, counter);
    uefa_cup->set_start_day(day_of(1, 7, 2000).get_day_of_year());
    uefa_cup->set_start_year_offset(0);
    return holder;
}

void EUR_SEEDING::allocate_intertoto_cup()
{
    int32_t capacity[3] = {8, 12, 40};
    int16_t counter = 0;
    allocate_stages(intertoto_cup, capacity, 3, nullptr, counter);
    intertoto_cup->set_start_day(ACTUAL_COMP::start_at_once);
}

bool EUR_SEEDING::skip_group(RULE_GROUP *group)
{
    const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
    if (!settings)
        return false;
    return settings->season_start_day < allocation_date.get_day_of_year() ||
           settings->season_start_day > latest_entry_start_day;
}

bool EUR_SEEDING::seed_group(RULE_GROUP *group)
{
    NATION *nation = group ? group->get_nation() : nullptr;
    if (!nation)
        return false;
    ACTUAL_COMP *league = group->find_comp_by_type(comp_types::top_league);
    if (!league) {
        report_error(true, "EUR_SEEDING::enter_nation_clubs() - nation has no top league", 0);
        return false;
    }
    ACTUAL_COMP *cup = group->find_comp_by_type(comp_types::national_cup);
    ACTUAL_COMP *league_cup = group->find_comp_by_type(comp_types::league_cup);
    const EURO_NATION *entry = find_nation_entry(nation);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *teams = database ? database->get_table(table_ids::teams) : nullptr;

    STEP_ARRAY<TEAM *, int16_t, 10> chosen_teams;
    ARRAY<TEAM *, int16_t> *chosen = nullptr;
    bool recount = false;
    bool intertoto_allowed = true;
    bool league_ready = false;
    int32_t uefa = 0;
    int32_t inter = 0;
    // While the nation's held places wait for its clubs, they are filled by the counts of
    // the allocation that held them; otherwise the places the ranking gives it now count.
    bool holding = false;
    for (int32_t i = 0; !holding && i < pending_places.get_count(); ++i)
        holding = pending_places.get(i) && pending_places.get(i)->nation == nation;
    const auto place_count = [&](const ACTUAL_COMP *comp, int32_t slot) -> int32_t {
        if (!entry)
            return 0;
        return holding ? entry->allocated_places[slot] : entry->get_place_count(comp);
    };
    // The league may refuse its places while its table moves; each refusal is tried again
    // at most once per place.
    const int32_t passes = place_count(champions_league, 0) + 1;
    for (int32_t pass = 0;; ++pass) {
        if (pass >= passes)
            return false;
        int32_t cl = place_count(champions_league, 0);
        uefa = place_count(uefa_cup, 1);
        inter = place_count(intertoto_cup, 2);
        intertoto_allowed = true;
        bool champions_counted = false;
        bool uefa_counted = false;
        for (int32_t i = 0; teams && i < teams->get_count(); ++i) {
            auto *team = dynamic_cast<TEAM *>(teams->get_record(i));
            if (!team || team->get_nation() != nation)
                continue;
            const COMP *cup_now = team->get_continental_cup();
            const COMP *place = team->get_continental_place();
            const bool reserved = team->get_continental_place_stage() == reserved_stage;
            if (cup_now && cup_now == champions_league && !champions_counted) {
                intertoto_allowed = false;
                --cl;
                if (champions_league->get_season_year() == group->get_season_year())
                    champions_counted = true;
            } else if (place && place == champions_league && reserved) {
                --cl;
            } else if (cup_now && cup_now == uefa_cup && !uefa_counted) {
                intertoto_allowed = false;
                --uefa;
                if (uefa_cup->get_season_year() == group->get_season_year())
                    uefa_counted = true;
            } else if (place && place == uefa_cup && reserved) {
                --uefa;
            }
        }
        for (int32_t i = 0; !chosen && i < pending_places.get_count(); ++i)
            if (pending_places.get(i) && pending_places.get(i)->nation == nation)
                chosen = &chosen_teams;
        const bool league_settled = league->is_complete(true, false, 12, true);
        // As the league's own hand-over asks: its places settled, or the season over.
        league_ready = league_settled || league->is_complete_flag();
        const bool cups_ready = league_settled && (!cup || cup->is_complete(true, false, -1, true)) &&
                                (!league_cup || league_cup->is_complete(true, false, -1, true));
        if (!league->arrange_european_playoffs(cl, uefa, inter, cups_ready ? 1 : 0))
            return false;
        // A hand-over made before, with other counts (a title holder has since taken one
        // of the nation's places), leaves no club a place the nation no longer has.
        if (pass == 0)
            take_back_handed_over_places(teams, nation);
        if (!champions_league || league->claim_continental_places(champions_league, cl, chosen))
            break;
        recount = true;
    }
    if (uefa_cup) {
        // A cup's winner waits for the league's table: he may yet finish where it hands
        // over a higher place, which a UEFA Cup place entered now would keep from him. A
        // cup still playing holds its place back either way.
        if (cup && (league_ready || !cup->is_complete_flag()))
            cup->claim_continental_places(uefa_cup, uefa, chosen);
        if (league_cup && (league_ready || !league_cup->is_complete_flag()))
            league_cup->claim_continental_places(uefa_cup, uefa, chosen);
        league->claim_continental_places(uefa_cup, uefa, chosen);
    }
    if (intertoto_allowed && intertoto_cup)
        league->claim_continental_places(intertoto_cup, inter, chosen);

    EURO_NATION *own = find_nation_entry(nation);
    for (int32_t i = 0; chosen && i < chosen->get_count(); ++i) {
        TEAM *team = chosen->get(i);
        if (!team)
            continue;
        ACTUAL_COMP *qualified = dynamic_cast<ACTUAL_COMP *>(team->get_continental_place());
        if (recount && qualified && qualified == uefa_cup) {
            enter_for_season(team, uefa_cup, 0);
            recount = false;
            continue;
        }
        for (int32_t p = 0; qualified && p < pending_places.get_count(); ++p) {
            FUTURE_EURO_TEAM *place = pending_places.get(p);
            if (!place || place->nation != nation || place->comp != qualified)
                continue;
            enter_for_season(team, place->comp, place->stage);
            pending_places.remove(p, true, true);
            if (own && own->pending_count > 0)
                --own->pending_count;
            break;
        }
    }
    return true;
}

void EUR_SEEDING::enter_pending_intertoto_teams(uint8_t lowest_stage)
{
    for (int32_t i = 0; intertoto_cup && i < pending_places.get_count(); ++i) {
        const FUTURE_EURO_TEAM *first = pending_places.get(i);
        if (!first || first->comp != intertoto_cup || first->stage == FUTURE_EURO_TEAM::used_stage ||
            first->stage < lowest_stage)
            continue;
        NATION *nation = first->nation;
        RULE_GROUP *group = modelled_group(nation);
        ACTUAL_COMP *league = group ? group->find_comp_by_type(comp_types::top_league) : nullptr;
        // Only a nation whose own league is played can name the clubs.
        if (!league)
            continue;
        std::vector<uint8_t> stages;
        for (int32_t j = i; j < pending_places.get_count(); ++j) {
            FUTURE_EURO_TEAM *place = pending_places.get(j);
            if (!place || place->nation != nation || place->comp != intertoto_cup ||
                place->stage == FUTURE_EURO_TEAM::used_stage)
                continue;
            stages.push_back(place->stage);
            place->stage = FUTURE_EURO_TEAM::used_stage;
        }
        if (league->get_season_year() >= intertoto_cup->get_season_year()) {
            // The league has rolled into the cup's own season, and its table is a new one:
            // the clubs come from the nation's last final table, as the allocation takes a
            // nation's whose season is over, past those already playing in Europe.
            fill_last_positions();
            for (const uint8_t stage : stages)
                if (TEAM *team = find_nation_team(nation, 0, true, intertoto_cup, false))
                    enter_for_season(team, intertoto_cup, stage);
            last_positions.clear(true, true);
            continue;
        }
        // A negative count lets a league still playing hand the places over.
        int32_t count = -static_cast<int32_t>(stages.size());
        STEP_ARRAY<TEAM *, int16_t, 10> chosen;
        league->claim_continental_places(intertoto_cup, count, &chosen);
        const size_t entered = std::min(stages.size(), static_cast<size_t>(chosen.get_count()));
        for (size_t j = 0; j < entered; ++j)
            // A club that plays in Europe this season already keeps its place there.
            if (TEAM *team = chosen.get(static_cast<int32_t>(j)); team && !team->get_continental_cup())
                enter_for_season(team, intertoto_cup, stages[j]);
    }
    for (int32_t i = pending_places.get_count() - 1; i >= 0; --i) {
        const FUTURE_EURO_TEAM *place = pending_places.get(i);
        if (place && place->stage == FUTURE_EURO_TEAM::used_stage)
            pending_places.remove(i, true, true);
    }
}

void EUR_SEEDING::add_season_points(const TEAM_BASE *team, int32_t points)
{
    EURO_NATION *entry = team ? find_nation_entry(team->get_nation()) : nullptr;
    if (!entry)
        return;
    const int32_t sum = std::clamp<int32_t>(entry->season_points + points, INT16_MIN, INT16_MAX);
    entry->season_points = static_cast<int16_t>(sum);
}

void EUR_SEEDING::record_result(const FIXTURE &fixture)
{
    if (!fixture.is_result())
        return;
    const auto &result = static_cast<const RESULT &>(fixture);
    const int32_t id = comp_id(result.competition);
    if (id == european_comp_ids::intertoto_cup)
        return;
    const bool champions = id == european_comp_ids::champions_league;
    const int32_t a = champions ? (result.stage_index == 0 ? 1 : 2) : (result.group_index == 0 ? 1 : 2);
    if (result.away.outcome == outcomes::lost) {
        add_season_points(result.home_team, 2 * a);
    } else if (result.home.outcome == outcomes::lost) {
        add_season_points(result.away_team, 2 * a);
    } else {
        add_season_points(result.home_team, a);
        add_season_points(result.away_team, a);
    }
    const int32_t round_name = stage_name_id(result.second_stage_name);
    const int32_t leg_name = stage_name_id(result.third_stage_name);
    if ((round_name == quarter_final_name || round_name == semi_final_name || round_name == final_name) &&
        (leg_name == -1 || leg_name == first_leg_name)) {
        add_season_points(result.home_team, 2);
        add_season_points(result.away_team, 2);
    }
    if (champions && result.stage_index == 1 && result.round_number == 0) {
        add_season_points(result.home_team, 2);
        add_season_points(result.away_team, 2);
    }
}

bool EUR_SEEDING::save(DATA_STREAM &stream) const
{
    const DATABASE *database = get_database();
    if (!database || !allocation_date.pack(stream) || !coefficient_date.pack(stream))
        return false;
    if (!stream.write_short(nations.get_count()))
        return false;
    for (int32_t i = 0; i < nations.get_count(); ++i) {
        const EURO_NATION *entry = nations.get(i);
        if (!entry || !entry->pack(stream))
            return false;
    }
    if (!stream.write_short(pending_places.get_count()))
        return false;
    for (int32_t i = 0; i < pending_places.get_count(); ++i) {
        const FUTURE_EURO_TEAM *place = pending_places.get(i);
        if (!place || !place->pack(stream))
            return false;
    }
    for (const ACTUAL_COMP *comp : {champions_league, uefa_cup, intertoto_cup})
        if (!database->write_comp_reference(comp, stream))
            return false;
    return CONTINENTAL_CUP_SEEDING::save(stream);
}

bool EUR_SEEDING::load(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    if (!database || !allocation_date.unpack(stream) || !coefficient_date.unpack(stream))
        return false;
    int16_t count = 0;
    // A count the rest of the stream cannot hold is damage; nothing is made for it.
    if (!stream.read_short(count) || count < 0 || !stream_holds(stream, int64_t(count) * EURO_NATION::stream_bytes))
        return false;
    nations.clear(true, true);
    for (int32_t i = 0; i < count; ++i) {
        auto *entry = new EURO_NATION;
        if (!entry->unpack(stream, *database) || nations.add(entry) < 0) {
            delete entry;
            return false;
        }
    }
    if (!stream.read_short(count) || count < 0 ||
        !stream_holds(stream, int64_t(count) * FUTURE_EURO_TEAM::stream_bytes))
        return false;
    pending_places.clear(true, true);
    for (int32_t i = 0; i < count; ++i) {
        auto *place = new FUTURE_EURO_TEAM;
        if (!place->unpack(stream, *database) || pending_places.add(place) < 0) {
            delete place;
            return false;
        }
    }
    for (ACTUAL_COMP **comp : {&champions_league, &uefa_cup, &intertoto_cup}) {
        COMP *read = nullptr;
        if (!database->read_comp_reference(read, stream))
            return false;
        *comp = dynamic_cast<ACTUAL_COMP *>(read);
    }
    return CONTINENTAL_CUP_SEEDING::load(stream);
}
