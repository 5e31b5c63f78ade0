#include "managers/shortlists/shortlist_man.h"

SHORTLIST_MAN *get_shortlist_man()
{
    return dynamic_cast<SHORTLIST_MAN *>(PROCESS_TABLE::find_process(process_ids::shortlist_man));
}
