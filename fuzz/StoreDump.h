#pragma once
// The whole store as (key path, value) entries in the store's own order, for comparing
// two stores or a store before and after the game worked on it.
#include "platform/registry/Registry.h"

#include <QString>
#include <vector>

namespace fuzz {

struct StoredValue {
    QString key;   // the path without the leading backslash, as stored
    platform::RegValue value;

    bool operator==(const StoredValue& o) const
    {
        return key == o.key && value.name == o.value.name && value.type == o.value.type && value.data == o.value.data;
    }
};

struct StoreDump {
    QStringList keys;
    std::vector<StoredValue> values;

    bool operator==(const StoreDump& o) const { return keys == o.keys && values == o.values; }
};

inline void dumpKey(platform::Registry& reg, const QString& path, StoreDump& out)
{
    if (!reg.OpenKey(QLatin1Char('\\') + path, false))
        return;
    out.keys << path;
    for (const QString& name : reg.GetValueNames())
        if (const std::optional<platform::RegValue> v = reg.readValue(name))
            out.values.push_back({path, *v});
    for (const QString& child : reg.GetKeyNames()) {
        dumpKey(reg, path.isEmpty() ? child : path + QLatin1Char('\\') + child, out);
    }
}

inline StoreDump dumpStore(platform::Registry& reg)
{
    StoreDump out;
    reg.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    dumpKey(reg, QString(), out);
    reg.CloseKey();
    return out;
}

} // namespace fuzz
