// The input checks an edit box's attachments make. The box posts each text it would take
// to itself as 'vldt'; a check that refuses it marks the event 'nvld' = 1 and keeps it
// from the checks after it, and the box takes the change back.
#pragma once

#include "foundation/class_info.h"
#include "widgets/attachment.h"

#include <cstdint>

class RAW_STRING;

class EDIT_BOX_ATTACHMENT : public ATTACHMENT
{
public:
    static constexpr uint32_t invalid_key = 0x6E766C64u;   // 'nvld'
    static constexpr uint32_t text_key = 0x74657874u;      // 'text'

    bool handle_event(uint32_t type, EVENT &event) override;
    // True when the text is acceptable.
    virtual bool check_text(const RAW_STRING &text) const = 0;
};

// At most 'lgth' characters.
class MAX_LENGTH_ATTACHMENT : public EDIT_BOX_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x6D786C6Eu; // 'mxln'
    static constexpr uint32_t length_key = 0x6C677468u; // 'lgth'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(MAX_LENGTH_ATTACHMENT::class_code, attachment_category, "MAX_LENGTH_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    explicit MAX_LENGTH_ATTACHMENT(int32_t max_length = 0) : max_length(max_length) {}

    bool check_text(const RAW_STRING &text) const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    int32_t max_length;
};

// Digits with blanks before and after, no sign; with 'allf' a run of full stops may part
// two runs of digits. A range is in force once either bound is not 0.
class IS_NUMBER_ATTACHMENT : public EDIT_BOX_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x69736E6Fu;          // 'isno'
    static constexpr uint32_t allow_fraction_key = 0x616C6C66u;  // 'allf'
    static constexpr uint32_t minimum_key = 0x6D696E76u;         // 'minv'
    static constexpr uint32_t maximum_key = 0x6D617876u;         // 'maxv'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(IS_NUMBER_ATTACHMENT::class_code, attachment_category, "IS_NUMBER_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool check_text(const RAW_STRING &text) const override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    bool allow_fraction = false;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// A name usable as a file name: at most 26 characters, none of ':', '/', '\' and '.'.
class LEGAL_FILENAME_ATTACHMENT : public EDIT_BOX_ATTACHMENT
{
public:
    static constexpr uint32_t class_code = 0x6C67666Eu; // 'lgfn'
    static constexpr int32_t longest_name = 26;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(LEGAL_FILENAME_ATTACHMENT::class_code, attachment_category,
                                    "LEGAL_FILENAME_ATTACHMENT")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool check_text(const RAW_STRING &text) const override;
};
