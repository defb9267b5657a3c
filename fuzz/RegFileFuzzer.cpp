// libFuzzer entry point for the .reg reader of sdvigunki-reg. Besides crashes and sanitizer
// reports it checks the round trip: a file the reader accepts, imported into an empty store and
// exported again, reads back without a problem and imports to the very same store.
#include "RegFile.h"
#include "StoreDump.h"

#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/registry/Registry.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& file)
{
    std::fprintf(stderr, "round trip failed: %s\n%s\n", what, file.toHex(' ').left(4000).constData());
    std::abort();
}

// A private in-memory store; a store that cannot be made is a fault of the harness.
std::unique_ptr<platform::Registry> emptyStore()
{
    return std::make_unique<platform::Registry>(QStringLiteral(":memory:"), [](const QString& message) {
        std::fprintf(stderr, "store: %s\n", qPrintable(message));
        std::abort();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::Application::setTestMode(true);
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const regfile::Parsed parsed = regfile::parse(file);
    if (!parsed.problems.empty())
        return 0;

    auto first = emptyStore();
    try {
        regfile::apply(*first, parsed.steps);
    } catch (const platform::Error&) {
        return 0; // refused by the store (a name it cannot keep): reported, nothing imported
    }
    first->SetRootKey(platform::HKEY_LOCAL_MACHINE);
    if (!first->KeyExists(QString::fromUtf16(regfile::kGameKey)))
        return 0; // nothing of the game's to export

    QByteArray exported;
    try {
        exported = regfile::exportKey(*first, QString::fromUtf16(regfile::kGameKey));
    } catch (const platform::Error& e) {
        fail(qPrintable(QStringLiteral("an imported store cannot be exported: ") + e.message()), file);
    }
    const regfile::Parsed again = regfile::parse(exported);
    if (!again.problems.empty())
        fail(qPrintable(QStringLiteral("the export does not read back: ") + again.problems[0].reason), exported);
    auto second = emptyStore();
    try {
        regfile::apply(*second, again.steps);
    } catch (const platform::Error& e) {
        fail(qPrintable(QStringLiteral("the export does not import: ") + e.message()), exported);
    }
    if (!(fuzz::dumpStore(*first) == fuzz::dumpStore(*second)))
        fail("the export imports to another store", file);
    if (regfile::exportKey(*second, QString::fromUtf16(regfile::kGameKey)) != exported)
        fail("the second export differs from the first", file);
    return 0;
}
