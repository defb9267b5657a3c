#pragma once
// The nine 32 x 32 pictures of the main menu, painted in code:
// 0 new game, 1 exit, 2 standard style, 3 picture, 4 desktop, 5 load, 6 preview,
// 7 settings, 8 champions.
#include <QImage>

namespace forms {

constexpr int kMenuPictureCount = 9;
QImage menuPicture(int index);

} // namespace forms
