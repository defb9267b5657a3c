#pragma once
// The name dialog: asks the winner's name, offering every name in the tables.
#include "forms/InBoxLayout.h"
#include "platform/Form.h"

namespace records {

class TInBox : public platform::Form, public forms::TInBoxLayout {
public:
    TInBox();

    void FormCreate();
    void FormShow();
    void BitBtn1Click();
};

} // namespace records
