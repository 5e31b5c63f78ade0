#include "news/kinds/scout_news.h"

#include "competitions/comp.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person.h"
#include "database/persons/person_search.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "foundation/text_template.h"
#include "news/kinds/transfer_news_support.h"
#include "news/news.h"
#include "news/news_references.h"

#include <string>

using news_references::read_club;
using transfer_news::read_comp;
using transfer_news::read_nation;
using transfer_news::read_person;
using transfer_news::write_comp;
using transfer_news::write_nation;
using transfer_news::write_person;

namespace {

constexpr int8_t link_variant = 0;

void fill_person(RAW_STRING &text, const PERSON *person)
{
    if (person)
        text.insert_client(1, person, link_variant);
}

bool read_region(DATA_STREAM &stream, REGION *&region)
{
    DATABASE *database = get_database();
    region = nullptr;
    return database && database->read_region_reference(region, stream);
}

} // namespace

// ---- the start of a search

bool SCOUT_SEARCH_START_NEWS::take_search(const PERSON_SEARCH *search, const char *class_name)
{
    if (!search) {
        report_error(true, (std::string(class_name) + "::setup - No search passed.").c_str(), 0);
        return false;
    }
    if (search->get_kind() != PERSON_SEARCH::scout_search) {
        report_error(true, (std::string(class_name) + "::setup - Search is not a scout search.").c_str(), 0);
        return false;
    }
    scout = search->scout;
    club = search->club;
    nation = search->nation;
    region = search->region;
    competition = search->competition;
    youth_scouting = search->youth_scouting;
    opponent_scouting = search->opponent_scouting;
    return true;
}

void SCOUT_SEARCH_START_NEWS::setup(const PERSON_SEARCH *search)
{
    take_search(search, "SCOUT_SEARCH_START_NEWS");
}

void SCOUT_SEARCH_START_NEWS::area_text(RAW_STRING &output, bool headline) const
{
    const char *format = headline ? "short" : "long";
    const STRING_CLIENT *area = club          ? static_cast<const STRING_CLIENT *>(club)
                                : nation      ? static_cast<const STRING_CLIENT *>(nation)
                                : region      ? static_cast<const STRING_CLIENT *>(region)
                                : competition ? static_cast<const STRING_CLIENT *>(competition)
                                              : nullptr;
    output = RAW_STRING();
    if (area)
        area->get_text(output, format);
    else if (youth_scouting)
        output.translate(headline ? youth_headline() : "for youth players", 0);
    else if (opponent_scouting)
        output.translate(headline ? opponent_headline() : "your next opponent", 0);
}

bool SCOUT_SEARCH_START_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        output.translate("<%string#1> search", 0);
    else if (part == 1)
        output.translate(
            "Your scout <%person#1> has started a comprehensive player search in <%string#1>. He will "
            "report back to you on what he finds as soon as possible.",
            0);
    else
        return false;
    RAW_STRING area;
    area_text(area, part == 0);
    output.insert_string(1, area);
    fill_person(output, scout);
    return true;
}

bool SCOUT_SEARCH_START_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, scout) && DATABASE::write_club_reference(club, stream) &&
           write_nation(stream, nation) && DATABASE::write_record_reference_16(region, stream) &&
           write_comp(stream, competition) && stream.write_char(youth_scouting) &&
           stream.write_char(opponent_scouting);
}

bool SCOUT_SEARCH_START_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, scout) && read_club(stream, club) && read_nation(stream, nation) &&
           read_region(stream, region) && read_comp(stream, competition) &&
           stream.read_char(youth_scouting) && stream.read_char(opponent_scouting);
}

bool SCOUT_SEARCH_START_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {club});
}

// ---- progress and the end of a search

bool SCOUT_SEARCH_UPDATE_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0) {
        output.translate("Scout <%person#1> progress update", 0);
    } else if (part == 1) {
        output.translate(
            "Scout <%person#1> has found <%number#1> suitable players so far in his <%string#1> search. ", 0);
        RAW_STRING area;
        area_text(area, false);
        output.insert_string(1, area);
        output.insert_number(1, players_found);
    } else {
        return false;
    }
    fill_person(output, scout);
    return true;
}

bool SCOUT_SEARCH_UPDATE_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return SCOUT_SEARCH_START_NEWS::write_kind_data(stream) && stream.write_long(players_found);
}

bool SCOUT_SEARCH_UPDATE_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return SCOUT_SEARCH_START_NEWS::read_kind_data(stream) && stream.read_long(players_found);
}

void SCOUT_SEARCH_END_NEWS::setup(const PERSON_SEARCH *search)
{
    if (take_search(search, "SCOUT_SEARCH_END_NEWS"))
        players_found = search->results.get_count();
}

bool SCOUT_SEARCH_END_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part == 0)
        output.translate("Scout <%person#1> finishes scouting <%string#1>", 0);
    else if (part == 1)
        output.translate(
            "After finding <%number#1> suitable players, scout <%person#1> has finished scouting "
            "<%string#1>.",
            0);
    else
        return false;
    RAW_STRING area;
    area_text(area, part == 0);
    output.insert_string(1, area);
    output.insert_number(1, players_found);
    fill_person(output, scout);
    return true;
}

// ---- a report on a player

void SCOUT_PLAYER_REPORT_NEWS::setup(const SCOUTED_PERSON_TAG *tag)
{
    if (!tag) {
        report_error(true, "SCOUT_PLAYER_REPORT_NEWS::setup - Invalid tag.", 0);
        return;
    }
    report.copy_values(*tag);
    scout = tag->scout;
    attachment.attach(tag->player, scouting_note);
}

bool SCOUT_PLAYER_REPORT_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    // The long report settles its opening sentence as it is asked; the item's own copy
    // stays as it was sent.
    SCOUTED_PERSON_TAG copy;
    copy.copy_values(report);
    output = RAW_STRING();
    copy.get_text(output, part == 0 ? "subject" : "long");
    return true;
}

bool SCOUT_PLAYER_REPORT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, scout) && report.pack(stream) && NEWS_ITEM_WITH_NOTE::write_kind_data(stream);
}

bool SCOUT_PLAYER_REPORT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, scout) && report.unpack(stream) && NEWS_ITEM_WITH_NOTE::read_kind_data(stream);
}

bool SCOUT_PLAYER_REPORT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {report.club});
}

// ---- a report on the next opponents

void SCOUT_CLUB_REPORT_NEWS::setup(const SCOUTED_CLUB_TAG *tag)
{
    if (!tag)
        return;
    report.copy_values(*tag);
    scout = tag->scout;
}

bool SCOUT_CLUB_REPORT_NEWS::build_text(const PERSON *, RAW_STRING &output, int32_t part) const
{
    if (part != 0 && part != 1)
        return false;
    output = RAW_STRING();
    report.get_text(output, part == 0 ? "subject" : "long");
    return true;
}

bool SCOUT_CLUB_REPORT_NEWS::write_kind_data(DATA_STREAM &stream) const
{
    return write_person(stream, scout) && report.pack(stream);
}

bool SCOUT_CLUB_REPORT_NEWS::read_kind_data(DATA_STREAM &stream)
{
    return read_person(stream, scout) && report.unpack(stream);
}

bool SCOUT_CLUB_REPORT_NEWS::concerns_team(const TEAM_BASE *asked) const
{
    return names_team(asked, {}, {report.club});
}

void send_scout_news(NEWS_ITEM *item, HUMAN_NON_PLAYER *human)
{
    if (NEWS *news = get_news(); news && item)
        news->send_news_to_human(*item, human, NEWS::ordinary_importance);
    delete item;
}
