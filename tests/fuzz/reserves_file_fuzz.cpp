// The reserve leagues' file "reserves" of a damaged or hostile saved game: the input is the
// bytes after its header (version 1), read against a small world whose first nation has an
// active rule group running reserve leagues of one level and of one competition and
// under-19 leagues of a range of levels. No league's own file is there.
//
// Beyond not crashing: every parent and league the group holds afterwards, whether the load
// succeeded or not, is the table's record of its id.
#include "fuzz_support.h"
#include "fuzz_world.h"

#include "competitions/reserve_comps.h"
#include "competitions/reserve_league_info.h"
#include "competitions/reserves.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "competitions/transfer_rules.h"
#include "database/clubs/nation.h"
#include "database/database.h"
#include "database/database_table.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "platform/dynlib.h"

#include <string>

namespace {

class NO_TRANSFER_RULES : public TRANSFER_RULES
{
public:
    void setup_rules(uint16_t season_year) override {}
};

RULE_GROUP_SETTINGS *rsv_get_settings()
{
    auto *settings = new RULE_GROUP_SETTINGS;
    settings->get_reserve_leagues().flags = 0x09;
    settings->add_reserve_league(0, 0, 22, 12, 0);
    settings->add_reserve_league_for_comp(0, 40, 0);
    settings->add_reserve_league_range(1, 30, -1, 0, 0, 2);
    return settings;
}

TRANSFER_RULES *rsv_setup_transfer_rules()
{
    return new NO_TRANSFER_RULES;
}

template <class F> DYNLIB::FUNCTION entry(F function)
{
    return reinterpret_cast<DYNLIB::FUNCTION>(function);
}

const DYNLIB::ENTRY_POINT entry_points[] = {
    {"rsv_get_settings", entry(rsv_get_settings)},
    {"rsv_setup_transfer_rules", entry(rsv_setup_transfer_rules)},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::string folder = fuzz::prepare();
    static DATABASE database;
    static const bool registered = (DYNLIB::register_table({"RSV", entry_points, 2}), true);
    if (!registered || size > 64 * 1024)
        return 0;
    fuzz::build_small_world(database, true);
    auto *nation = dynamic_cast<NATION *>(database.get_table(table_ids::nations)->get_record(0));
    nation->three_letter_code = RAW_STRING("RSV");

    FOLDER save(FOLDER::temporary_folder);
    fuzz::check(save.create_subfolder("reserves_input", true), "the folder is made");
    {
        FILE_STREAM file;
        fuzz::check(
            file.open(save, FILE_NAME("reserves"), FILE_TYPE(".dat"), FILE_STREAM::write_binary, 1, 0),
            "the file opens");
        fuzz::check(size == 0 || file.write_bytes(data, static_cast<int32_t>(size)), "the file writes");
        fuzz::check(file.close(), "the file closes");
    }

    RULE_GROUP_MANAGER manager;
    manager.create_rule_groups(false);
    RULE_GROUP *group = nation->get_rule_group();
    fuzz::check(group && group->get_settings(), "the reserve group is made");
    group->set_active(true);
    RESERVES reserves;
    const bool loaded = reserves.load(save);
    RESERVE_LEAGUE_SETTINGS &reserve = group->get_settings()->get_reserve_leagues();
    const DATABASE_TABLE *comps = database.get_table(table_ids::competitions);
    for (int32_t index = 0; index < reserve_kinds::count; ++index) {
        const RESERVE_PARENT_COMP *parent = reserve.parents[index];
        fuzz::check(!parent || comps->find_by_id(parent->get_unique_id()) == parent,
                    "a parent is the table's");
        fuzz::check(!loaded || !parent || parent->get_reserve_kind() == index, "a parent keeps its kind");
    }
    for (int32_t d = 0; d < reserve.definitions.get_count(); ++d) {
        const RESERVE_LEAGUE_INFO *info = reserve.definitions.get(d);
        for (int32_t i = 0; i < info->leagues.get_count(); ++i) {
            const RESERVE_CHILD_COMP *league = info->leagues.get(i);
            fuzz::check(league && comps->find_by_id(league->get_unique_id()) == league,
                        "a league is the table's");
        }
    }
    return 0;
}
