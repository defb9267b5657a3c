#pragma once
// The desktop's XSETTINGS (the settings a GNOME, Xfce or MATE session publishes to
// X clients), read from the settings manager's window.
#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <variant>

namespace platform {

using XSettingValue = std::variant<int, QString>;
using XSettingsMap = std::map<QString, XSettingValue>;

// Parses the _XSETTINGS_SETTINGS property. Colours are skipped; a damaged property
// gives the settings read before the damage.
XSettingsMap parseXSettings(const QByteArray& data);

// The current settings of the screen's settings manager; empty without one, or
// when the program does not run on X11.
XSettingsMap readXSettings();

} // namespace platform
