/*
 * Builds the under-21 competition with its fixed id and type.
 */
#include "competitions/under_21_comp.h"

UNDER_21_COMP::UNDER_21_COMP() : ACTUAL_COMP(unique_id, comp_types::under_21_and_friendly, -1) {}
