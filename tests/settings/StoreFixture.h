#pragma once
// The game's windows with a second connection to their registry store, as another
// program would have it, and a restart of the game between two runs.
#include "GameFixture.h"

#include "platform/registry/Registry.h"
#include "settings/RegistryLayout.h"

#include <QVariant>
#include <map>
#include <memory>

using Values = std::map<QString, QVariant>;

class StoreFixture : public GameFixture {
protected:
    // A second connection to the game's store, as another program would have.
    platform::Registry& store()
    {
        if (!store_) {
            store_ = std::make_unique<platform::Registry>(storePath());
            store_->SetRootKey(platform::HKEY_LOCAL_MACHINE);
        }
        return *store_;
    }

    Values valuesOf(const QString& key)
    {
        Values values;
        EXPECT_TRUE(store().OpenKey(key, false)) << key.toStdString();
        for (const QString& name : store().GetValueNames()) {
            const auto value = store().readValue(name);
            if (value->type == platform::REG_DWORD)
                values[name] = store().ReadInteger(name);
            else if (value->type == platform::REG_SZ)
                values[name] = store().ReadString(name);
            else
                values[name] = store().ReadFloat(name);
        }
        return values;
    }

    QStringList subkeysOf(const QString& key)
    {
        EXPECT_TRUE(store().OpenKey(key, false));
        return store().GetKeyNames();
    }


    void writeInKey(const QString& key, const std::function<void(platform::Registry&)>& write)
    {
        store().OpenKey(key, true);
        write(store());
    }

    std::unique_ptr<platform::Registry> store_;
};
