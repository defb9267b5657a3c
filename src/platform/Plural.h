#pragma once
// A number shown with a noun, in each language's plural forms. The Russian source text
// holds its three forms, one, few and many, separated by "|", and is marked with its
// number so that every catalogue gives the forms of its own language:
//
//     platform::plural(QCoreApplication::translate("Solution", "%n ход|%n хода|%n ходов", nullptr, n), n)
//
// In Russian no catalogue is installed, Qt leaves the source as it is with the number in
// each form, and the form is chosen here; in another language Qt has already chosen by
// that language's rules. Call it before .arg(), whose arguments may hold a "|" themselves.
#include <QString>

namespace platform {

// Which of Russian's three forms goes with n: 0 for 1, 21, 101 (ход), 1 for 2–4, 22–24
// (хода), 2 for 0, 5–20, 25–30, 111–114 (ходов).
int russianPluralForm(long long n);

// The text as the current language says it with n: in Russian the form for n of the
// source's three, in any other language the text as translated.
QString plural(const QString& translated, long long n);

} // namespace platform
