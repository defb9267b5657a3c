#include "settings/SettingsDialog.h"

namespace settings {

TSettings::TSettings() : platform::Form(platform::FormBorder::ToolWindow, true)
{
    setObjectName(QStringLiteral("Settings"));
    setCaption(QStringLiteral("Настройка"));
    setClientSize(398, 330);
}

} // namespace settings
