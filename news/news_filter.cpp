/*
 * Decides which news items a manager's filter lets through, and creates, stores and copies the
 * rules that decide it. NEWS_FILTER turns a rule code into a rule object, and the same codes are
 * the item ids of the rule menu. A rule reads its fields back in the order it wrote them and
 * judges an item in matches. For editing it opens a panel that receives a pointer to the rule
 * itself, so the user's choices land in the live rule.
 */
#include "news/news_filter.h"

#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_table.h"
#include "database/persons/person.h"
#include "foundation/class_info.h"
#include "foundation/data_stream.h"
#include "foundation/typed_value.h"
#include "news/news_filter_context.h"
#include "news/news_filter_panels.h"
#include "news/news_item.h"
#include "widgets/container.h"
#include "widgets/menu_item.h"

namespace {

const NEWS_ITEM *as_news(const FILTERABLE &item)
{
    // The cast runs only for items that report the news kind; for others the null result makes the
    // calling rule refuse the item.
    return item.get_kind() == NEWS_ITEM::news_kind ? dynamic_cast<const NEWS_ITEM *>(&item) : nullptr;
}

const PERSON *viewer_of(const FILTER_CONTEXT &context)
{
    // A context of another type counts as having no viewer, so callers must be ready for null.
    const auto *news_context = dynamic_cast<const NEWS_FILTER_CONTEXT *>(&context);
    return news_context ? news_context->get_person() : nullptr;
}

CLUB *club_at(int32_t index)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    // Valid indexes run from 0 to count - 1: with 500 records 499 is looked up, while -1 and 500
    // give null. The cast below also gives null for a record that is not a CLUB.
    if (!clubs || index < 0 || index >= clubs->get_count())
        return nullptr;
    return dynamic_cast<CLUB *>(clubs->get_record(index));
}

// The panel of the class in the container, holding the rule.
WIDGET *panel_for(FILTER_RULE &rule, uint32_t class_code, CONTAINER &container,
                  const PROPERTY_LIST *properties)
{
    WIDGET *panel = container.create_child(class_code, properties);
    // Writing the pointer makes the panel show the rule's values at once. The panel keeps the raw
    // pointer, so the rule must stay alive for as long as the panel holds it.
    if (panel)
        panel->set_property(NEWS_RULE_PANEL::value_key, TYPED_VALUE::construct_pointer(&rule));
    return panel;
}

} // namespace

PERSISTENT *NEWS_FILTER::CLASS_INFO::create() const
{
    return new NEWS_FILTER;
}

const PERSISTANT_CLASS_INFO &NEWS_FILTER::get_static_class_info()
{
    // Made on the first call and never deleted, so the reference stays good for the whole run,
    // whichever static initialiser asks first.
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

FILTER_RULE *NEWS_FILTER::create_rule(uint32_t rule_type) const
{
    // A new rule type needs a case here as well as an entry in rule_menu; without the case its
    // code yields null.
    switch (rule_type) {
    case NEWS_CATEGORY_FILTER_RULE::rule_type:
        return new NEWS_CATEGORY_FILTER_RULE;
    case NEWS_CLUB_FILTER_RULE::rule_type:
        return new NEWS_CLUB_FILTER_RULE;
    case NEWS_CONTENT_FILTER_RULE::rule_type:
        return new NEWS_CONTENT_FILTER_RULE;
    case NEWS_STATUS_FILTER_RULE::rule_type:
        return new NEWS_STATUS_FILTER_RULE;
    default:
        return nullptr;
    }
}

const MENU_ITEM_SOURCE &NEWS_FILTER::rule_menu()
{
    static const MENU_ITEM_SOURCE *menu = [] {
        auto *made = new MENU_ITEM_SOURCE(false, MENU_ITEM::no_id);
        const struct
        {
            const char *text;
            uint32_t code;
        } entries[] = {
            {"Category", NEWS_CATEGORY_FILTER_RULE::rule_type},
            {"Club", NEWS_CLUB_FILTER_RULE::rule_type},
            {"Status", NEWS_STATUS_FILTER_RULE::rule_type},
            {"Text", NEWS_CONTENT_FILTER_RULE::rule_type},
        };
        for (const auto &entry : entries) {
            RAW_STRING text;
            made->add_item(text.translate(entry.text, 0), entry.code);
        }
        return made;
    }();
    return *menu;
}

bool NEWS_CATEGORY_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    // The && stops at the first failed write, so negate is never written without the category
    // before it.
    return stream.write_char(category) && stream.write_char(negate);
}

bool NEWS_CATEGORY_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    // Both bytes go straight into the fields, so after a false result the rule may hold a new
    // category beside its old negate.
    return stream.read_char(category) && stream.read_char(negate);
}

bool NEWS_CATEGORY_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const
{
    const NEWS_ITEM *news = as_news(item);
    if (!news)
        return false;
    // Comparing two booleans with != works as an exclusive or. With category 3 and negate 1, an
    // item of category 3 gives true != true and is refused, while one of category 5 gives false !=
    // true and is accepted.
    return (news->category() == category) != (negate != 0);
}

WIDGET *NEWS_CATEGORY_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return panel_for(*this, NEWS_CATEGORY_FILTER_PANEL::class_code, container, properties);
}

void NEWS_CATEGORY_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    // A rule of another class is ignored and the fields keep their values.
    if (const auto *same = dynamic_cast<const NEWS_CATEGORY_FILTER_RULE *>(&other)) {
        category = same->category;
        negate = same->negate;
    }
}

bool NEWS_CLUB_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(mode) && DATABASE::write_club_reference(club, stream);
}

bool NEWS_CLUB_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    // Cleared first, so a failed read of the mode or index cannot leave the previous club in
    // place.
    club = nullptr;
    if (!stream.read_char(mode))
        return false;
    // On a stream that is not local the database resolves the reference; a local one gives the
    // club's index as a long, which club_at turns into a pointer.
    if (!stream.is_local()) {
        DATABASE *database = get_database();
        return database && database->read_club_reference(club, stream);
    }
    // A stored club the world no longer has leaves the rule without one.
    int32_t index = -1;
    if (!stream.read_long(index))
        return false;
    club = club_at(index);
    return true;
}

bool NEWS_CLUB_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const
{
    const NEWS_ITEM *news = as_news(item);
    if (!news)
        return false;
    // The rule's own club wins. Only without one is the viewer followed, from person to club team
    // to club, and a null at any step ends in refusal.
    const TEAM_CONTAINER *owner = club;
    if (!owner) {
        const PERSON *viewer = viewer_of(context);
        const TEAM_BASE *team = viewer ? viewer->get_club_team() : nullptr;
        owner = team ? team->get_club() : nullptr;
    }
    if (!owner)
        return false;
    // Either team may be missing; the null test in concerns then makes that team count as no
    // match.
    const TEAM_BASE *first = owner->get_team_count() > 0 ? owner->get_team(0) : nullptr;
    const TEAM_BASE *reserve = owner->get_team_of_kind(1);
    const auto concerns = [news](const TEAM_BASE *team) { return team && news->concerns_team(team); };
    switch (mode) {
    case 0:
        return concerns(first) || concerns(reserve);
    case 1:
        return concerns(first);
    case 2:
    case 3:
        return concerns(reserve);
    default:
        return false;
    }
}

WIDGET *NEWS_CLUB_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return panel_for(*this, NEWS_CLUB_FILTER_PANEL::class_code, container, properties);
}

void NEWS_CLUB_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    // Only the pointer is copied, so both rules refer to the same club record.
    if (const auto *same = dynamic_cast<const NEWS_CLUB_FILTER_RULE *>(&other)) {
        mode = same->mode;
        club = same->club;
    }
}

void NEWS_CLUB_FILTER_RULE::set_club_by_index(int32_t index)
{
    // 0 is the popup's value for no club, so it must be caught before club_at, which would look up
    // record 0.
    club = index == 0 ? nullptr : club_at(index);
}

bool NEWS_CONTENT_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    // The signed mode goes out as a plain byte and is cast back in unpack: -1 is written as 255
    // and returns as -1.
    return stream.write_char(static_cast<uint8_t>(mode)) && pattern.pack(stream);
}

bool NEWS_CONTENT_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    // Read into an unsigned local because mode is signed; if this read fails, mode and pattern are
    // untouched.
    uint8_t read_mode = 0;
    if (!stream.read_char(read_mode))
        return false;
    mode = static_cast<int8_t>(read_mode);
    return pattern.unpack(stream);
}

bool NEWS_CONTENT_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const
{
    const NEWS_ITEM *news = as_news(item);
    // The comparison is the item's own work; the viewer passed to it may be null.
    return news && news->text_matches(pattern, viewer_of(context), mode);
}

WIDGET *NEWS_CONTENT_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return panel_for(*this, NEWS_CONTENT_FILTER_PANEL::class_code, container, properties);
}

void NEWS_CONTENT_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    if (const auto *same = dynamic_cast<const NEWS_CONTENT_FILTER_RULE *>(&other)) {
        mode = same->mode;
        pattern = same->pattern;
    }
}

bool NEWS_STATUS_FILTER_RULE::pack(DATA_STREAM &stream) const
{
    return stream.write_char(kind);
}

bool NEWS_STATUS_FILTER_RULE::unpack(DATA_STREAM &stream)
{
    // Only kind is in the stream, so a rule object that is read into again must drop its earlier
    // negate.
    negate = 0;
    return stream.read_char(kind);
}

WIDGET *NEWS_STATUS_FILTER_RULE::create_panel(CONTAINER &container, const PROPERTY_LIST *properties)
{
    return panel_for(*this, NEWS_STATUS_FILTER_PANEL::class_code, container, properties);
}

bool NEWS_STATUS_FILTER_RULE::matches(const FILTERABLE &item, const FILTER_CONTEXT &context) const
{
    const NEWS_ITEM *news = as_news(item);
    if (!news)
        return false;
    // An unknown kind leaves this false, and negate still applies: kind 7 refuses all news, but
    // with negate set accepts all of it.
    bool passes = false;
    switch (kind) {
    case 0:
        passes = !news->is_read();
        break;
    case 1:
        passes = news->status() == NEWS_ITEM::needs_response;
        break;
    case 2:
        passes =
            news->status() == NEWS_ITEM::needs_response || news->status() == NEWS_ITEM::response_optional;
        break;
    default:
        break;
    }
    return passes != (negate != 0);
}

void NEWS_STATUS_FILTER_RULE::copy_from(const FILTER_RULE &other)
{
    if (const auto *same = dynamic_cast<const NEWS_STATUS_FILTER_RULE *>(&other)) {
        kind = same->kind;
        negate = same->negate;
    }
}

namespace {

const CLASS_INFO_ENTRY entered_news_filter(class_entry_kinds::filters, &NEWS_FILTER::get_static_class_info,
                                           0);

} // namespace
