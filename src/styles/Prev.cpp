#include "styles/Prev.h"

namespace styles {

TPrev::TPrev() : platform::Form(platform::FormBorder::ToolWindow, true)
{
    setObjectName(QStringLiteral("Prev"));
    setCaption(QStringLiteral("Просмотр"));
    setClientSize(641, 343);
    PrevIm = new platform::Image(this);
    PrevIm->setGeometry(0, 0, 641, 343);
}

} // namespace styles
