#include "app/Form1.h"

#include "app/Windows.h"
#include "platform/Application.h"
#include "desktop/Screen.h"
#include "desktop/WindowManager.h"
#include "platform/registry/Registry.h"
#include "records/Moved.h"
#include "records/ShortestSearch.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace app {

namespace {

platform::BevelCut bevelFromCode(int code, platform::BevelCut unchanged)
{
    switch (code) {
    case 0: return platform::BevelCut::Raised;
    case 1: return platform::BevelCut::Lowered;
    case 2: return platform::BevelCut::None;
    default: return unchanged;
    }
}

} // namespace

TForm1::TForm1() : platform::Form(platform::FormBorder::ToolWindow, false)
{
    setMainForm(this);
    setupUi(this);
    // The window manager answers while the store is read and the board built. Its frame
    // depends on the window's fixed size, which the layout has given it.
    platform::wm::askFrameExtents(this);
    wireMenu();
    Shortest = std::make_unique<records::ShortestSearch>();
    Board->OnMouseMove = [this](QObject* sender) { SqMouseMove(sender); };
    StMov->OnTimer = [this] { StMovTimer(); };
    EndMov->OnTimer = [this] { EndMovTimer(); };
    platform::Screen::onChange(this, [this] { platform::guarded([this] { ScreenChanged(); }); });
    platform::guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    for (records::TMoved*& window : TileWindows) {
        delete window;
        window = nullptr;
    }
}

void TForm1::wireMenu()
{
    New->OnClick = [this](platform::MenuItem* item) { NewClick(item); };
    Chemp->OnClick = [this](platform::MenuItem* item) { ChempClick(item); };
    Kratch->OnClick = [this](platform::MenuItem* item) { KratchClick(item); };
    Nastr->OnClick = [this](platform::MenuItem* item) { NastrClick(item); };
    Vihod->OnClick = [this](platform::MenuItem* item) { VihodClick(item); };
    Load->OnClick = [this](platform::MenuItem* item) { LoadClick(item); };
    Previev->OnClick = [this](platform::MenuItem* item) { PrevievClick(item); };
    standart->OnClick = [this](platform::MenuItem* item) { standartClick(item); };
    Desct->OnClick = [this](platform::MenuItem* item) { DesctClick(item); };
}

void TForm1::FormCreate()
{
    for (int i = 1; i <= core::kTileCount; ++i)
        TileWindows[i] = new records::TMoved();

    // The fonts start as the board's typeface, 16-pixel characters, no style.
    NumberFont = platform::Font{};
    NumberFont.Name = Board->fontSpec().Name;
    NumberFont.Height = -16;
    NumberFont.Color = platform::clWindowText;
    HighlightFont = NumberFont;
    HighlightFont.Color = platform::clBlue;

    // A registry error is shown and ends the loading; what was not read keeps its
    // start value, and the board is built all the same.
    Registry = std::make_unique<platform::Registry>();
    platform::guarded([this] { LoadAtStart(); });

    Style = StyleStandard;
    TileHeight = 50;
    TileWidth = 50;
    GameRunning = false;
    setClientHeight(4 * TileHeight + 8);
    setClientWidth(4 * TileWidth + 8);
    // Built before the window is centred, though nothing shows the order: centring needs
    // the window manager's answer about the frame, which comes meanwhile.
    BuildTiles();
    placeCentred();
}

void TForm1::BuildTiles()
{
    const auto sqClick = [this](QObject* sender) { SqClick(sender); };
    const auto sqMouseMove = [this](QObject* sender) { SqMouseMove(sender); };
    for (int n = 1; n <= core::kTileCount; ++n) {
        auto* panel = new platform::Panel(Board->client());
        panel->setObjectName(QStringLiteral("Sq%1").arg(n));
        panel->Tag = n;
        const core::Pos home = core::homeOrigin(n, cellSize());
        panel->setGeometry(home.left, home.top, TileWidth, TileHeight);
        panel->setCaption(QString::number(n));
        panel->setBevelInner(bevelFromCode(sqinner, panel->bevelInner()));
        panel->setBevelOuter(bevelFromCode(sqouter, panel->bevelOuter()));
        panel->setBevelWidth(sqbwidth);
        panel->setBorderStyle(sqbordst ? platform::BorderStyle::Single : platform::BorderStyle::None);
        panel->setBorderWidth(sqbordwidth);
        panel->setFontSpec(NumberFont);
        panel->OnClick = sqClick;
        panel->OnMouseMove = sqMouseMove;
        panel->Popup = PopupMenu1;
        TilePanels[n] = panel;

        auto* image = new platform::Image(panel->client());
        image->Tag = n;
        image->setObjectName(QStringLiteral("im%1").arg(n));
        image->setGeometry(1, 1, TileWidth - 2, TileHeight - 2);
        image->setStretch(false);
        image->OnClick = sqClick;
        image->OnMouseMove = sqMouseMove;
        image->Popup = PopupMenu1;
        image->hide();
        TileImages[n] = image;

        auto* label = new platform::Label(panel->client());
        label->Tag = n;
        label->setObjectName(QStringLiteral("lb%1").arg(n));
        label->setParentFont(true);
        label->setCaption(panel->caption());
        label->move((TileWidth - label->width()) / 2, (TileHeight - label->height()) / 2);
        label->setTransparent(true);
        label->OnClick = sqClick;
        label->OnMouseMove = sqMouseMove;
        label->Popup = PopupMenu1;
        label->hide();
        TileLabels[n] = label;
        panel->show();
    }
    describeForScreenReaders();
}

void TForm1::FormDestroy()
{
    // An error skips the remaining saving steps; the windows go all the same.
    platform::guarded([this] { SaveAtExit(); });
    for (int i = 1; i <= core::kTileCount; ++i) {
        delete TileWindows[i];
        TileWindows[i] = nullptr;
    }
}

void TForm1::VihodClick(platform::MenuItem*)
{
    close();
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!shownBefore_) {
        // First showing: centred on the screen, never beyond its top-left corner.
        shownBefore_ = true;
        placeBy([this] {
            const QPoint centred = centredOnScreen();
            const QPoint origin = platform::Screen::Origin();
            return QPoint(std::max(origin.x(), centred.x()), std::max(origin.y(), centred.y()));
        });
    }
    platform::Form::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    platform::Form::closeEvent(event);
    // Closing the main window ends the program (unless a dialog over it kept it open).
    if (event->isAccepted())
        QCoreApplication::quit();
}

} // namespace app
