#pragma once
#include <QWidget>

namespace forms {

// Keeps `child` filling its parent's client area, as a control aligned to the client.
void alignClient(QWidget* child);

} // namespace forms
