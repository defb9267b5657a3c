/*
 * Picks the wording that agrees with a number, splitting Russian text into its forms.
 */
#include "platform/Plural.h"

#include "platform/Language.h"

#include <QStringList>

namespace platform {

int russianPluralForm(long long n)
{
    const long long ones = (n < 0 ? -n : n) % 10, tens = (n < 0 ? -n : n) % 100;
    if (ones == 1 && tens != 11)
        return 0;
    // 22 gives 1, but 12 falls through to 2.
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return 1;
    return 2;
}

QString plural(const QString& translated, long long n)
{
    if (currentLanguage() != kRussian)
        return translated;
    const QStringList forms = translated.split(u'|');
    // With too few forms, the last one stands in.
    return forms.value(russianPluralForm(n), forms.last());
}

} // namespace platform
