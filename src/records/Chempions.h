#pragma once
// The records window: one table at a time, chosen by level and by kind.
#include "forms/ChempionsLayout.h"
#include "platform/Form.h"

namespace records {

class TChempions : public platform::Form, public forms::TChempionsLayout {
public:
    TChempions();

    void FormCreate();
    void FillTable();

private:
    void centreOkButton();
};

} // namespace records
