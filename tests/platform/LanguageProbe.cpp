// Prints the language the game would speak in this process's locale: its ISO 639 code.
#include "platform/Language.h"

#include <cstdio>

int main()
{
    std::puts(qPrintable(platform::localeLanguage()));
    return 0;
}
