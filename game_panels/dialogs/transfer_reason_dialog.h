// Confirms a step of a transfer negotiation: the question for the decision, the reason
// given for an acceptance or a rejection, and for accepted or rejected transfers and loans
// the standing instructions for later offers. The choices go straight into the screen's
// offer form; the confirm button raises the form action the screen passed in.
#pragma once

#include "foundation/class_info.h"
#include "widgets/dialog.h"

#include <cstdint>

class EVENT;
class RAW_STRING;
class TABLE;
class TRANSFER_OFFER_CONTEXT;
class TRANSFER_OFFER_STATE;

class TRANSFER_REASON_DIALOG : public DIALOG
{
public:
    static constexpr uint32_t class_code = 0x7472646Cu;     // 'trdl'
    static constexpr uint32_t question_id = 0x71756573u;    // 'ques'
    static constexpr uint32_t reasons_id = 0x72747774u;     // 'rtwt'
    static constexpr uint32_t options_id = 0x69747774u;     // 'itwt'
    static constexpr uint32_t set_reason_action = 0x73657472u; // 'setr'
    static constexpr uint8_t loan_out_mode = 1;
    static constexpr const char *layout_name = "transfer reason";

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(TRANSFER_REASON_DIALOG::class_code, widget_category, "TRANSFER_REASON_DIALOG")
        {
        }
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    TRANSFER_REASON_DIALOG() : DIALOG(3) {}

    // Starts the form's reason and its first four instructions afresh (the last two keep
    // theirs) and shows the dialog; the 'yes ' button raises the confirm action. None when
    // the dialog could not be made. The form and the offer data stay the screen's.
    static TRANSFER_REASON_DIALOG *open(TRANSFER_OFFER_STATE &form, const TRANSFER_OFFER_CONTEXT &offer, uint8_t mode,
                                        uint32_t confirm_action);

    bool handle_event(uint32_t type, EVENT &event) override;
    // The reason and the instruction choices change the form and keep the dialog open.
    bool handle_action(uint32_t action, EVENT &event) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    void build_contents();
    void refresh_choices();

private:
    RAW_STRING question() const;

    TRANSFER_OFFER_STATE *form = nullptr;
    const TRANSFER_OFFER_CONTEXT *offer = nullptr;
    uint8_t mode = 0;
};
