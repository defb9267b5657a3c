#include "records/Moved.h"

namespace records {

TMoved::TMoved() : platform::Form(platform::FormBorder::None, true)
{
    setCaption(QStringLiteral(" "));
    setColor(platform::clBtnFace);
}

} // namespace records
