#pragma once
// A fresh set of the game's windows per test, on the offscreen 1024 x 768 screen,
// with slides at full speed, a fixed random source and recorded beeps and boxes.
#include "app/Chasi.h"
#include "app/Form1.h"
#include "app/Windows.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Menu.h"
#include "desktop/Screen.h"
#include "platform/System.h"
#include "records/Moved.h"
#include "records/ShortestSearch.h"
#include "styles/PictureIcons.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <random>

// A heuristic that knows nothing: the search of a start a few moves from solved is
// quick with it, and that of a shuffled one runs until stopped.
class ZeroPatternTable : public core::solver::PatternTable {
public:
    int estimate(const core::solver::Position&) const override { return 0; }
};

class GameFixture : public ::testing::Test {
protected:
    // The shortest-solution search of every game the tests start: the table that knows
    // nothing, and no full table, which would take minutes to build.
    static records::SolverTables testTables(const QString& cacheFile)
    {
        records::SolverTables tables;
        tables.small = [] { return std::make_unique<ZeroPatternTable>(); };
        tables.full = [](const std::function<bool()>&) { return nullptr; };
        tables.serialize = [](const core::solver::PatternTable&) { return std::vector<std::uint8_t>(); };
        tables.deserialize = [](std::span<const std::uint8_t>) { return nullptr; };
        tables.cacheFile = cacheFile;
        return tables;
    }

    void SetUp() override
    {
        // Every test starts with an empty registry store of its own.
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("XDG_CACHE_HOME", (config_.path() + QStringLiteral("/cache")).toUtf8());
        platform::Application::clearRecorded();
        platform::FramePacer::setFrameTime(std::chrono::nanoseconds(0));
        engine_.seed(12345);
        platform::Random::setSourceForTests([this] { return uniform_(engine_); });
        records::SolverTables::forTests() = testTables(config_.path() + QStringLiteral("/cache/vintrok/shortest-moves.table"));
        app::createWindows();
        form = app::Form1;
        chasi = app::Chasi;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }

    void TearDown() override
    {
        platform::Form::modalHookForTests() = nullptr;
        platform::PopupMenu::popupHookForTests() = nullptr;
        app::destroyWindows();
        records::SolverTables::forTests().reset();
        platform::Random::setSourceForTests(nullptr);
        platform::Clock::setNowForTests(nullptr);
    }

    // The centre of tile n's panel in the main window's coordinates.
    QPoint tileCentre(int n) const
    {
        return form->TilePanels[n]->mapTo(form, form->TilePanels[n]->rect().center());
    }

    void click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(form->windowHandle(), button, {}, at);
    }
    void clickTile(int n) { click(tileCentre(n)); }
    // Qt drops a movement to where the pointer already is, so come from a pixel aside.
    void hover(const QPoint& at)
    {
        QTest::mouseMove(form->windowHandle(), at + QPoint(1, 1));
        QTest::mouseMove(form->windowHandle(), at);
    }

    core::TilePositions positions() const { return form->tilePositions(); }

    // A file in the test's scratch folder; savePicture writes the image there.
    QString scratchPath(const QString& name) const { return scratch_.filePath(name); }
    QString savePicture(const QString& name, const QImage& image)
    {
        const QString path = scratchPath(name);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }
    QString saveBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = scratchPath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
        return path;
    }

    // Runs "Загрузить" with the player choosing `path`; an empty path is a cancelled dialog.
    void loadThroughDialog(const QString& path)
    {
        platform::OpenDialog::executeHookForTests() = [path](platform::OpenDialog* dialog) {
            if (!path.isEmpty())
                dialog->FileName = path;
            return !path.isEmpty();
        };
        form->LoadClick(form->Load);
        platform::OpenDialog::executeHookForTests() = nullptr;
    }

    // Exits as the program does and starts again, the recent pictures' icons made before
    // returning; `meanwhile` runs between the two runs (to change the store or the files).
    void restart(const std::function<void()>& meanwhile = {})
    {
        platform::guarded([this] { form->FormDestroy(); });
        app::destroyWindows();
        if (meanwhile)
            meanwhile();
        app::createWindows();
        form = app::Form1;
        chasi = app::Chasi;
        form->LoadIconsAtStartUp();
        if (form->IconWorks)
            form->IconWorks->finishAll();
    }

    // Ends a victory flight as the player does, by a click on a flying tile, and runs
    // the glide home to its end.
    void landFlight()
    {
        if (!form->StMov->Enabled())
            return;
        records::TMoved* w = form->TileWindows[1];
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        while (form->EndMov->Enabled())
            form->EndMov->tick();
    }

    std::vector<unsigned> beeps() const { return platform::Application::beeps(); }

    app::TForm1* form = nullptr;
    app::TChasi* chasi = nullptr;

    QString storePath() const { return config_.path() + QStringLiteral("/vintrok/registry.sqlite3"); }

private:
    QTemporaryDir config_;
    QTemporaryDir scratch_;
    std::mt19937 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};
