/*
 * Gives the column label kinds their shared image set, their text style and their class records.
 * The constructors of the three derived kinds call use_text_style, while a plain COLUMN_LABEL
 * keeps the labelled button's own style. Each kind hands out one class record, which also serves
 * as the factory for new objects. The entries at the foot put the three derived kinds on the
 * widgets list.
 */
#include "game_panels/buttons/column_labels.h"

#include "foundation/class_info.h"
#include "foundation/text_align_flags.h"
#include "widgets/font_spec.h"
#include "widgets/state_image_set.h"

STATE_IMAGE_SET &COLUMN_LABEL::get_column_label_look()
{
    // Made on the first call and not deleted here, so references given to labels stay good until
    // the program ends.
    static STATE_IMAGE_SET *set = new STATE_IMAGE_SET(RAW_STRING("column label"), true, false, false);
    return *set;
}

void COLUMN_LABEL::use_text_style()
{
    // Runs inside the derived constructors, when the labelled button base is already complete and
    // its label can be reached.
    get_label().set_alignment(TEXT_ALIGN_FLAGS(TEXT_ALIGN_FLAGS::centre));
    get_label().get_font().apply_style_flags(FONT_SPEC_FLAGS(FONT_SPEC_FLAGS::text));
}

PERSISTENT *COLUMN_LABEL::CLASS_INFO::create() const
{
    return new COLUMN_LABEL;
}

const PERSISTANT_CLASS_INFO &COLUMN_LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *FIRST_COLUMN_LABEL::CLASS_INFO::create() const
{
    return new FIRST_COLUMN_LABEL;
}

const PERSISTANT_CLASS_INFO &FIRST_COLUMN_LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *LAST_COLUMN_LABEL::CLASS_INFO::create() const
{
    return new LAST_COLUMN_LABEL;
}

const PERSISTANT_CLASS_INFO &LAST_COLUMN_LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

PERSISTENT *STANDARD_COLUMN_LABEL::CLASS_INFO::create() const
{
    return new STANDARD_COLUMN_LABEL;
}

const PERSISTANT_CLASS_INFO &STANDARD_COLUMN_LABEL::get_static_class_info()
{
    static const CLASS_INFO *info = new CLASS_INFO;
    return *info;
}

namespace {

// The entry takes the function's address, not the record, so the record is built when the function
// is first called.
const CLASS_INFO_ENTRY entered_first_column_label(class_entry_kinds::widgets,
                                                  &FIRST_COLUMN_LABEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_last_column_label(class_entry_kinds::widgets,
                                                 &LAST_COLUMN_LABEL::get_static_class_info);
const CLASS_INFO_ENTRY entered_standard_column_label(class_entry_kinds::widgets,
                                                     &STANDARD_COLUMN_LABEL::get_static_class_info);

} // namespace
