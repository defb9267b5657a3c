// What the game keeps in the registry store: defaults at first start, loading,
// saving at exit and the records of a win.
#include "StoreFixture.h"

#include "core/DateTime.h"
#include "records/InBox.h"

#include <QDir>

using namespace settings;

using Persistence = StoreFixture;

TEST_F(Persistence, FirstStartWritesExactlyTheDefaults)
{
    for (const QString& key : kKeyTree)
        EXPECT_TRUE(store().KeyExists(key)) << key.toStdString();
    EXPECT_EQ(valuesOf(kSettingsKey), (Values{{"PictShowNum", 0}, {"PictShowPart", 0}, {"sqinner", 0},
                                              {"sqouter", 0}, {"sqbwidth", 1}, {"sqbordst", 0},
                                              {"sqbordwidth", 1}, {"slowly", 1}}));
    const Values font1{{"Name", "Arial"}, {"Color", int(0x80000008)}, {"fsBold", 0},
                       {"fsItalic", 0},   {"fsUnderline", 0},         {"fsStrikeOut", 0}};
    Values font2 = font1;
    font2["Color"] = 0x00FF0000;
    EXPECT_EQ(valuesOf(kFont1Key), font1);
    EXPECT_EQ(valuesOf(kFont2Key), font2);
    EXPECT_TRUE(valuesOf(kPicturesKey).empty());
    EXPECT_TRUE(subkeysOf(kByTimeKey).isEmpty());
    EXPECT_TRUE(subkeysOf(kByMovesKey).isEmpty());
    EXPECT_TRUE(platform::Application::shownErrors().isEmpty());
}

TEST_F(Persistence, StoredSettingsAreLoadedAndDamagedHintModesBecomeZero)
{
    restart([this] {
        writeInKey(kSettingsKey, [](platform::Registry& r) {
            r.WriteString("PictShowNum", "3"); // text where an integer belongs
            r.WriteInteger("PictShowPart", 2);
            r.WriteBool("slowly", false);
            r.WriteBool("sqbordst", true);
            r.WriteInteger("sqbordwidth", 4);
            r.WriteString("LastUser", "Маша");
        });
        writeInKey(kFont2Key, [](platform::Registry& r) {
            r.WriteString("Name", "DejaVu Serif");
            r.WriteInteger("Color", 0x000000FF);
            r.WriteBool("fsItalic", true);
        });
    });
    EXPECT_EQ(form->PictShowNum, 0);
    store().OpenKey(kSettingsKey, false);
    EXPECT_EQ(store().ReadInteger("PictShowNum"), 0); // written back as an integer
    EXPECT_EQ(form->PictShowPart, 2);
    EXPECT_FALSE(form->slowly);
    EXPECT_TRUE(form->sqbordst);
    EXPECT_EQ(form->TilePanels[7]->borderStyle(), platform::BorderStyle::Single);
    EXPECT_EQ(form->TilePanels[7]->borderWidth(), 4);
    EXPECT_EQ(form->PlayerName, QStringLiteral("Маша"));
    EXPECT_EQ(form->HighlightFont.Name, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(form->HighlightFont.Color, 0x000000FFu);
    EXPECT_TRUE(form->HighlightFont.Italic);
    EXPECT_EQ(form->HighlightFont.Height, -16); // heights are never stored
    EXPECT_EQ(form->NumberFont.Name, QStringLiteral("Arial"));
}

TEST_F(Persistence, WithoutALastUserThePlayerIsTheAccountsOwner)
{
    EXPECT_EQ(form->PlayerName, platform::registeredOwner());
    // The exit writes a last user only when there is a name.
    form->PlayerName.clear();
    restart();
    store().OpenKey(kSettingsKey, false);
    EXPECT_FALSE(store().ValueExists("LastUser"));
}

TEST_F(Persistence, SettingsAreReadOnlyAtStartUp)
{
    writeInKey(kSettingsKey, [](platform::Registry& r) { r.WriteInteger("PictShowNum", 4); });
    hover(tileCentre(12));
    form->NewClick(form->New);
    EXPECT_EQ(form->PictShowNum, 0);
}

TEST_F(Persistence, RecordsKeysAndTheExit)
{
    // Place 10 of level 3 by moves is chM103; place 1 of level 3 is chM13.
    EXPECT_EQ(moveRecordKey(10, 3), kByMovesKey + "\\chM103");
    EXPECT_EQ(moveRecordKey(1, 3), kByMovesKey + "\\chM13");
    EXPECT_EQ(timeRecordKey(3, 2), kByTimeKey + "\\chT32");

    writeInKey(moveRecordKey(10, 3), [](platform::Registry& r) {
        r.WriteString("Name", "Петя");
        r.WriteInteger("Result", 77);
        r.WriteDateTime("DateTime", 45000.5);
    });
    writeInKey(timeRecordKey(2, 1), [](platform::Registry& r) { r.WriteString("Name", "Только имя"); });
    restart();
    EXPECT_EQ(form->MoveRecords[2][9].Name, QStringLiteral("Петя"));
    EXPECT_EQ(form->MoveRecords[2][9].Result, 77);
    EXPECT_DOUBLE_EQ(form->MoveRecords[2][9].DateTime, 45000.5);
    EXPECT_EQ(form->TimeRecords[0][1].Name, QStringLiteral("Только имя"));
    EXPECT_EQ(form->TimeRecords[0][1].Result, 0.0);

    form->TimeRecords[1][0] = {QStringLiteral("Оля"), 46000.25, core::secondsToDays(65)};
    restart();
    // Only used entries are written; the name-only key stays as it was.
    EXPECT_EQ(valuesOf(timeRecordKey(2, 1)), (Values{{"Name", "Только имя"}}));
    EXPECT_EQ(valuesOf(timeRecordKey(1, 2)),
              (Values{{"Name", "Оля"}, {"Result", core::secondsToDays(65)}, {"DateTime", 46000.25}}));
    EXPECT_EQ(subkeysOf(kByTimeKey).size(), 2);
    EXPECT_EQ(subkeysOf(kByMovesKey), QStringList{"chM103"});
    // The recent pictures are written as ten values, empty ones included.
    const Values pictures = valuesOf(kPicturesKey);
    EXPECT_EQ(pictures.size(), 10u);
    EXPECT_EQ(pictures.at("pict10"), QString());
}

TEST_F(Persistence, AWrongTypedRecordIsReportedAndTheRestStillLoads)
{
    writeInKey(timeRecordKey(1, 1), [](platform::Registry& r) {
        r.WriteString("Name", "Вова");
        r.WriteString("Result", "быстро");
        r.WriteDateTime("DateTime", 45000.0);
    });
    writeInKey(moveRecordKey(1, 1), [](platform::Registry& r) {
        r.WriteString("Name", "Гена");
        r.WriteInteger("Result", 50);
        r.WriteDateTime("DateTime", 45000.0);
    });
    platform::Application::clearRecorded();
    restart();
    EXPECT_EQ(platform::Application::shownErrors(), QStringList{"Invalid data type for 'Result'"});
    EXPECT_EQ(form->TimeRecords[0][0].Result, 0.0);
    EXPECT_EQ(form->MoveRecords[0][0].Result, 50);
    EXPECT_EQ(form->sqbwidth, 1);
    // The damaged entry is not in use, so the exit leaves its key alone.
    restart();
    store().OpenKey(timeRecordKey(1, 1), false);
    EXPECT_EQ(store().ReadString("Result"), QStringLiteral("быстро"));
}

TEST_F(Persistence, ARegistryErrorAtStartUpStillGivesTheBoard)
{
    writeInKey(kSettingsKey, [](platform::Registry& r) { r.WriteString("sqbwidth", "широко"); });
    platform::Application::clearRecorded();
    restart();
    EXPECT_EQ(platform::Application::shownErrors(), QStringList{"Failed to get data for 'sqbwidth'"});
    for (int n = 1; n <= 15; ++n)
        ASSERT_NE(form->TilePanels[n], nullptr);
    EXPECT_EQ(form->sqbwidth, 1);
    EXPECT_TRUE(form->slowly);
    EXPECT_EQ(form->NumberFont.Name, QStringLiteral("Arial"));
}

TEST_F(Persistence, TheRecordsOfAWinAreStoredAtOnce)
{
    platform::Form::modalHookForTests() = [](platform::Form* box) {
        auto* inbox = dynamic_cast<records::TInBox*>(box);
        inbox->Edit1->setText(QStringLiteral("Дима"));
        inbox->BitBtn1Click();
    };
    clickTile(15);
    app::GameRunning = true;
    form->Level = 2;
    chasi->show();
    chasi->TimPan->setCaption(QStringLiteral("00:01:05"));
    clickTile(15);
    // Before any exit, both entries are in the store.
    EXPECT_EQ(valuesOf(moveRecordKey(1, 2)).at("Result"), 1);
    EXPECT_EQ(valuesOf(moveRecordKey(1, 2)).at("Name"), QStringLiteral("Дима"));
    EXPECT_DOUBLE_EQ(valuesOf(timeRecordKey(1, 2)).at("Result").toDouble(), core::secondsToDays(65));
}

TEST_F(Persistence, ConfirmedSettingsStoreAllTwentyValues)
{
    form->NumberFont.Name = QStringLiteral("DejaVu Sans");
    form->NumberFont.Bold = true;
    form->HighlightFont.Color = 0x00123456;
    form->HighlightFont.StrikeOut = true;
    form->PictShowNum = 7;
    form->PictShowPart = 3;
    form->sqinner = -1;
    form->sqouter = 2;
    form->sqbwidth = 5;
    form->sqbordst = true;
    form->sqbordwidth = 0;
    form->slowly = false;
    form->PlayerName = QStringLiteral("не сохраняется здесь");
    store().DeleteKey(kGameKey); // a tree removed while the game ran is made again

    form->InitReg();
    form->StoreFonts();
    form->StoreHintModes();
    form->StoreTileLooks();

    EXPECT_EQ(valuesOf(kFont1Key), (Values{{"Name", "DejaVu Sans"}, {"Color", int(0x80000008)}, {"fsBold", 1},
                                           {"fsItalic", 0}, {"fsUnderline", 0}, {"fsStrikeOut", 0}}));
    EXPECT_EQ(valuesOf(kFont2Key), (Values{{"Name", "Arial"}, {"Color", 0x00123456}, {"fsBold", 0},
                                           {"fsItalic", 0}, {"fsUnderline", 0}, {"fsStrikeOut", 1}}));
    EXPECT_EQ(valuesOf(kSettingsKey), (Values{{"PictShowNum", 7}, {"PictShowPart", 3}, {"sqinner", -1},
                                              {"sqouter", 2}, {"sqbwidth", 5}, {"sqbordst", 1},
                                              {"sqbordwidth", 0}, {"slowly", 0}}));
    EXPECT_TRUE(subkeysOf(kByTimeKey).isEmpty());
}
