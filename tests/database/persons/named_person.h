// A person who answers the names he is given, for the tests of the text forms; and a
// count of the times he was asked to forget removed records.
#pragma once

#include "database/persons/person.h"
#include "database/persons/person_name.h"

#include <memory>

class NAMED_PERSON : public PERSON
{
public:
    NAMED_PERSON(const char *first, const char *second, const char *common)
        : first(make_name(first)), second(make_name(second)), common(make_name(common))
    {
    }

    PERSON_NAME *get_first_name(PERSON_NAME *scratch) const override { return first.get(); }
    PERSON_NAME *get_second_name(PERSON_NAME *scratch) const override { return second.get(); }
    PERSON_NAME *get_common_name(PERSON_NAME *scratch) const override { return common.get(); }
    void purge_removed_relations() override { ++relation_purges; }
    void purge_removed_links() override { ++link_purges; }

    // Null for a name he does not have.
    static std::unique_ptr<PERSON_NAME> make_name(const char *text)
    {
        if (!text)
            return nullptr;
        auto name = std::make_unique<PERSON_NAME>();
        name->set_text(RAW_STRING(text));
        return name;
    }

    std::unique_ptr<PERSON_NAME> first;
    std::unique_ptr<PERSON_NAME> second;
    std::unique_ptr<PERSON_NAME> common;
    int relation_purges = 0;
    int link_purges = 0;
};
