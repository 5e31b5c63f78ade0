/*
 * Keeps the geometry and the factory in two file-local variables; a store overwrites both
 * together, and the geometry is read by reference.
 */
#include "screen_framework/screen_settings.h"

namespace {

SCREEN_GEOMETRY stored_geometry;
SCREEN_FACTORY stored_factory = nullptr;

} // namespace

void SCREEN_SETTINGS::store(const SCREEN_GEOMETRY &geometry, SCREEN_FACTORY factory)
{
    stored_geometry = geometry;
    stored_factory = factory;
}

const SCREEN_GEOMETRY &SCREEN_SETTINGS::get_geometry()
{
    return stored_geometry;
}

SCREEN_FACTORY SCREEN_SETTINGS::get_factory()
{
    return stored_factory;
}
