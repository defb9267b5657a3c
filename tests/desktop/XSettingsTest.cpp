// The desktop's XSETTINGS as the settings manager publishes them: integers, strings
// and colours in either byte order; a damaged property never reads past its end.
#include "desktop/XSettings.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Builds a property in the given byte order.
class Property {
public:
    explicit Property(bool bigEndian) : big_(bigEndian)
    {
        bytes_.append(char(big_ ? 1 : 0)).append(3, '\0');
        card32(7);    // serial
        card32(0);    // number of settings, filled in by data()
    }
    Property& integer(const char* name, qint32 value)
    {
        head(0, name);
        card32(quint32(value));
        return count();
    }
    Property& string(const char* name, const QByteArray& value)
    {
        head(1, name);
        card32(quint32(value.size()));
        padded(value);
        return count();
    }
    Property& colour(const char* name)
    {
        head(2, name);
        bytes_.append(8, '\x7f');
        return count();
    }
    QByteArray data() const
    {
        QByteArray out = bytes_;
        const quint32 n = big_ ? qToBigEndian(count_) : qToLittleEndian(count_);
        memcpy(out.data() + 8, &n, 4);
        return out;
    }

private:
    void card32(quint32 v)
    {
        v = big_ ? qToBigEndian(v) : qToLittleEndian(v);
        bytes_.append(reinterpret_cast<const char*>(&v), 4);
    }
    void head(char type, const char* name)
    {
        const QByteArray n(name);
        bytes_.append(type).append('\0');
        const quint16 len = big_ ? qToBigEndian(quint16(n.size())) : qToLittleEndian(quint16(n.size()));
        bytes_.append(reinterpret_cast<const char*>(&len), 2);
        padded(n);
        card32(3); // serial of the last change
    }
    void padded(const QByteArray& b) { bytes_.append(b).append((4 - b.size() % 4) % 4, '\0'); }
    Property& count()
    {
        ++count_;
        return *this;
    }

    bool big_;
    QByteArray bytes_;
    quint32 count_ = 0;
};

} // namespace

TEST(XSettings, ReadsIntegersAndStringsInBothByteOrdersAndSkipsColours)
{
    for (bool big : {false, true}) {
        SCOPED_TRACE(big ? "MSB first" : "LSB first");
        const XSettingsMap s = parseXSettings(Property(big)
                                                  .integer("Net/EnableEventSounds", 1)
                                                  .colour("Gtk/Colour")
                                                  .string("Net/SoundThemeName", "Yaru")
                                                  .integer("Xft/DPI", -1)
                                                  .data());
        EXPECT_EQ(s.size(), 3u);
        EXPECT_EQ(s.at(QStringLiteral("Net/EnableEventSounds")), XSettingValue(1));
        EXPECT_EQ(s.at(QStringLiteral("Net/SoundThemeName")), XSettingValue(QStringLiteral("Yaru")));
        EXPECT_EQ(s.at(QStringLiteral("Xft/DPI")), XSettingValue(-1));
    }
}

TEST(XSettings, ADamagedPropertyGivesWhatCameBeforeTheDamage)
{
    const QByteArray whole =
        Property(false).integer("Net/EnableEventSounds", 0).string("Net/SoundThemeName", "freedesktop").data();
    // Every truncation, down to nothing: no read past the end, no setting made up.
    for (qsizetype n = 0; n < whole.size(); ++n) {
        const XSettingsMap s = parseXSettings(whole.left(n));
        EXPECT_LE(s.size(), 1u) << n;
        EXPECT_EQ(s.count(QStringLiteral("Net/SoundThemeName")), 0u) << n;
    }
    // A string claiming more bytes than there are.
    QByteArray lying = whole;
    lying[whole.size() - 16] = '\x7f';
    EXPECT_EQ(parseXSettings(lying).count(QStringLiteral("Net/SoundThemeName")), 0u);
}
