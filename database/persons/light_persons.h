// The persons known only by name: a retired person kept for the histories, and the
// person a network client builds for one the host sent.
#pragma once

#include "database/persons/person.h"
#include "foundation/raw_string.h"

class PERSON_NAME;

class RETIRED_PERSON : public PERSON
{
public:
    RETIRED_PERSON() = default;
    // For a person retiring: his unique id and his two name texts. The retirement step
    // sets his last club job and puts him at the old record's index.
    RETIRED_PERSON(int32_t unique_id, const RAW_STRING &first, const RAW_STRING &second);

    // His two texts and his last club job always; with whole set, the person part after
    // them and the type code before. False at the first failed read or write.
    bool load(DATA_STREAM &stream, bool whole, DATABASE &database, int32_t table_id, int32_t index,
              bool host) override;
    bool save(DATA_STREAM &stream, bool whole, bool host) const override;
    void get_label_text(RAW_STRING &output) const override;
    bool is_retired() const override { return true; }
    // He keeps his names only as texts: asked with a name record, he puts the text into it
    // and answers it; asked with none, or for an empty text, none, so that the name styles
    // fall back on the other name. He has no common name.
    PERSON_NAME *get_first_name(PERSON_NAME *scratch) const override;
    PERSON_NAME *get_second_name(PERSON_NAME *scratch) const override;

    void set_first_text(const RAW_STRING &text) { first_text = text; }
    void set_second_text(const RAW_STRING &text) { second_text = text; }
    const RAW_STRING &get_first_text() const { return first_text; }
    const RAW_STRING &get_second_text() const { return second_text; }
    uint8_t get_last_club_job() const { return last_club_job; }
    void set_last_club_job(uint8_t job) { last_club_job = job; }

private:
    RAW_STRING first_text;
    RAW_STRING second_text;
    uint8_t last_club_job = 0;
};

// Never stored: the client keeps it at the host's index, and its unique id stays -1.
class CLIENT_PERSON : public PERSON
{
public:
    CLIENT_PERSON() = default;
    // Names from the client's own name tables by index; -1 is none.
    CLIENT_PERSON(int32_t host_index, int32_t first, int32_t second, int32_t common);
    // Names of its own, made from the texts the host sent; an empty text gives none.
    CLIENT_PERSON(int32_t host_index, const RAW_STRING &first, const RAW_STRING &second,
                  const RAW_STRING &common);
    ~CLIENT_PERSON() override;

    int32_t get_unique_id() const override { return -1; }
    PERSON_NAME *get_first_name(PERSON_NAME *scratch) const override { return first_name; }
    PERSON_NAME *get_second_name(PERSON_NAME *scratch) const override { return second_name; }
    PERSON_NAME *get_common_name(PERSON_NAME *scratch) const override { return common_name; }

    // Each drops the names the person made for itself before.
    void set_name_indices(int32_t first, int32_t second, int32_t common);
    void set_name_texts(const RAW_STRING &first, const RAW_STRING &second, const RAW_STRING &common);
    // Records of the name tables, which stay theirs.
    void set_name_records(PERSON_NAME *first, PERSON_NAME *second, PERSON_NAME *common);

private:
    void drop_own_names();

    PERSON_NAME *first_name = nullptr;
    PERSON_NAME *second_name = nullptr;
    PERSON_NAME *common_name = nullptr;
    uint8_t owns_names = 0;
};
