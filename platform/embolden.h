// The styling of the bold styles: outlines thickened and advances widened by a strength in
// 16.16 (1.25 for bold, 1.5 for the heavier bold), in proportion to the units per em.
#pragma once

#include "platform/sfnt_font.h"

#include <cstdint>

// The styling pair with its strength, for SFNT_FONT::create.
SFNT_STYLING emboldening(int32_t strength);

// Every advance grows by twice the edge move.
void embolden_metrics(uint16_t *advance_widths, int32_t count, int32_t units_per_em,
                      const int32_t *parameters);
// Every edge of a simple glyph moves outward by the edge move, each point to where its two
// moved edges cross (by at most twice the move), without turning any stretch of the outline
// round or splitting a vertical edge.
void embolden_glyph(GLYPH_OUTLINE *glyph, int32_t units_per_em, const int32_t *parameters);
