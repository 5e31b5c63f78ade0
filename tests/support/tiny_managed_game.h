// A game the headless driver makes of the tiny world, with one human manager, Ann Lee, at
// the side the test chooses; a suite keeps it for all its tests.
#pragma once

#include "open_test_rules.h"
#include "tiny_world.h"

#include "database/clubs/team.h"
#include "foundation/class_info.h"
#include "platform/dynlib.h"
#include "tools/headless/headless_game.h"
#include "tools/world_builder/world_manifest.h"

#include <memory>
#include <vector>

// True when the world was written, the game made on 15 March 2002 and the manager added.
// The test association plays by the open test rules unless the test gives its own four
// entry points.
inline bool make_tiny_managed_game(std::unique_ptr<TINY_WORLD> &world, std::unique_ptr<HEADLESS_GAME> &driver,
                                   TEAM *&side, TEAM *(*choose_side)(),
                                   const DYNLIB::ENTRY_POINT *rules = open_test_rules::entry_points)
{
    world = std::make_unique<TINY_WORLD>();
    DYNLIB::register_table({world_ids::test_nation_code, rules, 4});
    driver = std::make_unique<HEADLESS_GAME>(world->program.string(), HEADLESS_GAME::default_start_ticks, nullptr);
    const QV_SHORT_DATE start(15, 3, 2002, 0);
    const bool made = world->written && driver->create_new_game({{world_ids::test_nation_code, true, -1}}, &start);
    side = made ? choose_side() : nullptr;
    return side && driver->add_human("Ann Lee", side->get_unique_id());
}

// The game's end empties the list of classes; the widget classes' records are kept for
// the tests that follow.
inline void end_tiny_managed_game(std::unique_ptr<TINY_WORLD> &world, std::unique_ptr<HEADLESS_GAME> &driver)
{
    std::vector<PERSISTANT_CLASS_INFO *> kept;
    if (const CLASS_INFO_LIST *before = CLASS_INFO_LIST::get_list())
        for (int32_t i = 0; i < before->get_count(); ++i)
            kept.push_back(before->get(i));
    driver.reset();
    CLASS_INFO_LIST::delete_list();
    for (PERSISTANT_CLASS_INFO *record : kept)
        CLASS_INFO_LIST::register_class(record);
    DYNLIB::release_registrations();
    world.reset();
}
