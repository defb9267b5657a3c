// Prints the language the game would speak in this process's locale, as its catalogue is
// named. Given languages as arguments, it takes them for the catalogues carried.
#include "platform/Language.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QStringList carried;
    for (int i = 1; i < argc; ++i)
        carried << QString::fromLatin1(argv[i]);
    const QString language = carried.isEmpty() ? platform::localeLanguage()
                                               : platform::languageFor(platform::playerLanguages(), carried);
    std::puts(qPrintable(language));
    return 0;
}
