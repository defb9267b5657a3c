// The input controls of the dialogs: what code changes and what the player changes.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Inputs.h"
#include "platform/System.h"

#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Inputs : ::testing::Test {
    void SetUp() override
    {
        Application::clearRecorded();
        form.setClientSize(400, 300);
        box = new GroupBox(&form, QStringLiteral("Вид костяшек"));
        box->setGeometry(8, 8, 377, 209);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    RadioGroup* radioGroup()
    {
        auto* group = new RadioGroup(box, QStringLiteral("Внешний край"));
        group->setGeometry(8, 24, 113, 97);
        group->setItems({QStringLiteral("Приподнятый"), QStringLiteral("Утопленный"), QStringLiteral("Отсутствует")});
        group->show();
        return group;
    }
    Form form;
    GroupBox* box = nullptr;
};

} // namespace

TEST_F(Inputs, ARadioGroupClampsTheItemItIsGiven)
{
    RadioGroup* group = radioGroup();
    const struct { int given, chosen; } cases[] = {{-5, -1}, {-1, -1}, {0, 0}, {2, 2}, {5, 2}, {1, 1}};
    for (const auto& c : cases) {
        group->setItemIndex(c.given);
        EXPECT_EQ(group->ItemIndex(), c.chosen) << c.given;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(group->button(i)->isChecked(), i == c.chosen) << c.given << " item " << i;
    }
    group->setItems({QStringLiteral("Всегда")}); // the chosen item is gone: the last one is chosen
    EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(Inputs, ARadioGroupClicksOnlyWhenThePlayerPicksAnotherItem)
{
    RadioGroup* group = radioGroup();
    std::vector<QObject*> senders;
    group->OnClick = [&](QObject* sender) { senders.push_back(sender); };
    group->setItemIndex(0);
    EXPECT_TRUE(senders.empty());

    QTest::mouseClick(group->button(2), Qt::LeftButton);
    EXPECT_EQ(group->ItemIndex(), 2);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], group);
    QTest::mouseClick(group->button(2), Qt::LeftButton); // already chosen
    EXPECT_EQ(senders.size(), 1u);

    group->setItemIndex(-1); // no item chosen: any item is a pick
    QTest::mouseClick(group->button(2), Qt::LeftButton);
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_TRUE(group->button(2)->isChecked());
}

TEST_F(Inputs, MovingOverAnInputDoesNotReachTheBoxAroundIt)
{
    RadioGroup* group = radioGroup();
    auto* edit = new Edit(box, QStringLiteral("1"));
    edit->setGeometry(152, 125, 17, 21);
    edit->show();
    int overBox = 0;
    box->OnMouseMove = [&](QObject*) { ++overBox; };
    QTest::mouseMove(form.windowHandle(), box->mapTo(&form, QPoint(300, 100)));
    EXPECT_EQ(overBox, 1);
    QTest::mouseMove(form.windowHandle(), group->button(1)->mapTo(&form, QPoint(20, 5)));
    QTest::mouseMove(form.windowHandle(), edit->mapTo(&form, QPoint(5, 5)));
    EXPECT_EQ(overBox, 1);
}

TEST_F(Inputs, ACheckBoxClicksOnlyWhenThePlayerTogglesIt)
{
    auto* check = new CheckBox(box, QStringLiteral("Граница "));
    check->setGeometry(8, 152, 153, 17);
    check->show();
    std::vector<bool> seen;
    check->OnClick = [&](QObject* sender) { seen.push_back(static_cast<CheckBox*>(sender)->Checked()); };
    check->setChecked(true);
    check->setChecked(false);
    EXPECT_TRUE(seen.empty());
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(Inputs, AnEditReportsEveryChangeTypedOrSet)
{
    auto* edit = new Edit(box, QStringLiteral("1"));
    edit->setGeometry(152, 125, 17, 21);
    edit->show();
    QStringList texts;
    edit->OnChange = [&](QObject* sender) { texts << static_cast<Edit*>(sender)->Text(); };
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::sendKeyEvent(QTest::KeyAction::Click, edit, Qt::Key_unknown, QStringLiteral("я"), {});
    edit->setText(QStringLiteral("7"));
    edit->setText(QStringLiteral("7")); // the same text is no change
    EXPECT_EQ(texts, (QStringList{"1", "12", "12я", "7"}));

    int clicks = 0;
    edit->OnClick = [&](QObject*) { ++clicks; };
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Inputs, AnErrorInAChangeHandlerEndsOnlyThatHandler)
{
    auto* edit = new Edit(box, QStringLiteral("1"));
    edit->show();
    QList<int> widths;
    edit->OnChange = [&](QObject*) { widths << StrToInt(edit->Text()); };
    edit->setText(QString());
    edit->setText(QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(widths, (QList<int>{3, 3}));
    EXPECT_EQ(Application::shownErrors(),
              (QStringList{"'' is not a valid integer value", "'3x' is not a valid integer value"}));
    EXPECT_EQ(edit->Text(), QStringLiteral("3"));
}
