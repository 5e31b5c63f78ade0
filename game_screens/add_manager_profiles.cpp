// The managers added on this computer, kept in the preferences as "Manager 0" (the
// oldest) to "Manager 9". A password is never kept: a profile that uses one leaves both
// password boxes to be typed again.
#include "game_screens/add_manager_screen.h"

#include "database/clubs/nation.h"
#include "database/find_club.h"
#include "database/find_nation.h"
#include "foundation/typed_value.h"
#include "platform/preferences.h"
#include "widgets/event.h"
#include "widgets/popup_button.h"
#include "widgets/table.h"

namespace {

RAW_STRING section_name(int32_t position)
{
    // The finished text is the section's name in the preferences, so position 3 reads and writes
    // "Manager 3". Another wording here would cut off the profiles already stored.
    RAW_STRING name("Manager <%number#1>");
    name.insert_number(1, position);
    return name;
}

RAW_STRING recent_team_name(int32_t position)
{
    RAW_STRING name("lastteam<%number#1>");
    name.insert_number(1, position);
    return name;
}

RAW_STRING decimal(int32_t value)
{
    RAW_STRING text("<%number#1>");
    text.insert_number(1, value);
    return text;
}

bool read_value(const RAW_STRING &section, const char *name, RAW_STRING &out)
{
    return read_preference(section, RAW_STRING(name), out);
}

// A packed date whose day lies beyond its year is no date.
QV_SHORT_DATE date_from_value(uint32_t value)
{
    // The limit is the last day of the date's own year, so a day number that exists in leap years
    // alone is refused for other years. A refused value becomes a default date, not an error.
    QV_SHORT_DATE date;
    date.set_from_value(value);
    const QV_SHORT_DATE last(31, 11, date.get_year(), 0);
    if (date.get_day_of_year() < 0 || date.get_day_of_year() > last.get_day_of_year())
        return QV_SHORT_DATE();
    return date;
}

} // namespace

// Rebuilds the list from the stored sections, position by position, so an index in profiles equals
// the number of its section. A key that is missing leaves the field as a new NEW_MANAGER_DATA has
// it.
void ADD_MANAGER_SCREEN::load_profiles()
{
    profiles.clear();
    for (int32_t position = 0; position < most_profiles; ++position) {
        const RAW_STRING section = section_name(position);
        RAW_STRING value;
        // The first name doubles as the mark that a section exists. Reading ends at the first gap:
        // with sections 0, 1 and 3 stored, 3 is not loaded.
        if (!read_value(section, "firstname", value))
            break;
        auto profile = std::make_unique<NEW_MANAGER_DATA>();
        profile->first_name = value;
        if (read_value(section, "lastname", value))
            profile->last_name = value;
        if (read_value(section, "team", value))
            profile->team_id = value.to_number_or_code();
        if (read_value(section, "nationality", value))
            profile->nation = find_nation_by_id(value.to_number_or_code());
        if (read_value(section, "dob", value))
            profile->date_of_birth = date_from_value(static_cast<uint32_t>(value.to_number_or_code()));
        if (read_value(section, "usepassword", value))
            profile->use_password = value.to_bool() ? 1 : 0;
        // The id is kept beside the looked-up club, so the choice survives when the club cannot be
        // found in the current database.
        if (read_value(section, "favourite", value)) {
            profile->favourite_club_id = value.to_number_or_code();
            profile->favourite_club = find_club_by_id(profile->favourite_club_id);
        }
        // The slots that store_profiles filled with -1 are skipped, so the list holds real teams
        // in their stored order, oldest first.
        for (int32_t k = 0; k < NEW_MANAGER_DATA::most_recent_teams; ++k)
            if (read_preference(section, recent_team_name(k), value) && value.to_number_or_code() != -1)
                profile->recent_teams.push_back(value.to_number_or_code());
        profiles.push_back(std::move(profile));
    }
}

// Writes each profile over the section of its index and leaves sections past the end of the list
// alone. That is enough because save_profile adds one profile for the one it takes out, so the
// list does not shrink below what was loaded.
void ADD_MANAGER_SCREEN::store_profiles() const
{
    for (int32_t position = 0; position < static_cast<int32_t>(profiles.size()); ++position) {
        const NEW_MANAGER_DATA &profile = *profiles[static_cast<size_t>(position)];
        const RAW_STRING section = section_name(position);
        write_preference(section, RAW_STRING("firstname"), profile.first_name);
        write_preference(section, RAW_STRING("lastname"), profile.last_name);
        write_preference(section, RAW_STRING("team"), decimal(profile.team_id));
        write_preference(section, RAW_STRING("nationality"),
                         decimal(profile.nation ? profile.nation->get_unique_id() : -1));
        // The packed date is written as a signed number, and load_profiles casts it back to
        // unsigned before unpacking it.
        write_preference(section, RAW_STRING("dob"), decimal(static_cast<int32_t>(profile.date_of_birth.get_value())));
        write_preference(section, RAW_STRING("usepassword"), RAW_STRING(profile.use_password ? "1" : "0"));
        write_preference(section, RAW_STRING("favourite"), decimal(profile.favourite_club_id));
        // Unused slots are written too, as -1. A profile can move to a section that held a longer
        // list, whose last teams would otherwise be read back as its own.
        for (int32_t k = 0; k < NEW_MANAGER_DATA::most_recent_teams; ++k) {
            const bool held = k < static_cast<int32_t>(profile.recent_teams.size());
            write_preference(section, recent_team_name(k),
                             decimal(held ? profile.recent_teams[static_cast<size_t>(k)] : -1));
        }
    }
}

// Stores the accepted data as the newest profile. One with the same first and last name is taken
// out first, so a manager added again moves to the end: saving the name at position 3 of 10 shifts
// 4 to 9 down by one and puts it at 9.
void ADD_MANAGER_SCREEN::save_profile()
{
    auto profile = std::make_unique<NEW_MANAGER_DATA>(data);
    // The profile keeps no password.
    profile->password.clear();
    profile->verification.clear();
    for (auto at = profiles.begin(); at != profiles.end(); ++at)
        if ((*at)->first_name.equals(profile->first_name) && (*at)->last_name.equals(profile->last_name)) {
            // The team history comes from the stored profile and replaces the one in the form's
            // data. It must be copied before the erase, which destroys its holder and invalidates
            // the iterator, hence the break.
            profile->recent_teams = (*at)->recent_teams;
            profiles.erase(at);
            break;
        }
    if (profile->team_id > 0)
        profile->add_recent_team(profile->team_id);
    profiles.push_back(std::move(profile));
    // The front is the oldest profile, so an eleventh name pushes out "Manager 0" and the others
    // each move down one section.
    while (static_cast<int32_t>(profiles.size()) > most_profiles)
        profiles.erase(profiles.begin());
    store_profiles();
}

void ADD_MANAGER_SCREEN::fill_profile_popup()
{
    if (profiles.empty()) {
        set_child_property(profile_box_id, WIDGET::hidden_key, TYPED_VALUE::construct_bool(true));
        return;
    }
    auto *table = dynamic_cast<TABLE *>(find_child(profile_table_id));
    auto *popup = table ? dynamic_cast<POPUP_BUTTON *>(table->find_child(profile_popup_id)) : nullptr;
    if (!popup)
        return;
    popup->clear_items();
    // Counting down puts the newest profile at the top. Each item carries its index in profiles as
    // id, which choose_profile reads back to find the profile.
    for (int32_t position = static_cast<int32_t>(profiles.size()) - 1; position >= 0; --position) {
        const NEW_MANAGER_DATA &profile = *profiles[static_cast<size_t>(position)];
        RAW_STRING text = profile.first_name;
        // The space goes between two names that are both present, so a manager with a single name
        // gets no stray blank.
        if (text.get_length() > 0 && profile.last_name.get_length() > 0)
            text.append_text(" ");
        text.append(profile.last_name);
        popup->add_item(text, static_cast<uint32_t>(position), profile_action);
    }
}

void ADD_MANAGER_SCREEN::choose_profile(EVENT &event)
{
    const int32_t position = event.get_value(WIDGET::id_key).get_long();
    if (position < 0 || position >= static_cast<int32_t>(profiles.size()))
        return;
    const NEW_MANAGER_DATA &profile = *profiles[static_cast<size_t>(position)];
    data.first_name = profile.first_name;
    data.last_name = profile.last_name;
    // No password is kept: the boxes are typed again.
    data.password.clear();
    data.verification.clear();
    data.nation = profile.nation;
    data.date_of_birth = profile.date_of_birth;
    data.use_password = profile.use_password;
    // The id alone is taken over here. write_details falls back to it when the club pointer is
    // null, and read_details looks the club up again from the reply.
    data.favourite_club = nullptr;
    data.favourite_club_id = profile.favourite_club_id;
    data.recent_teams = profile.recent_teams;
    // A team already picked on this screen wins over the one in the profile. The profile's team is
    // used when the id is below 1, and its pointer stays null until the reply names the team.
    if (data.team_id < 1) {
        data.team = nullptr;
        data.team_id = profile.team_id;
    }
    // The game side keeps what the profile put in, and the details reply redraws the form.
    send_refresh(true);
    fill_team_popup();
}
