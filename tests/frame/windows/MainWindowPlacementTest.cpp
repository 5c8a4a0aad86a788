// The main window's placement: read from the settings store and fitted to the screen at load,
// stored in the normal state at unload.
#include "frame/modRegistro.h"
#include "frame/windows/LoadedMainWindow.h"
#include "support/WaitFor.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using frame::GetConfig;
using frame::SaveConfig;
using testsupport::WaitFor;

namespace {

const QString Menu = QStringLiteral("Config\\Menu");

class MainWindowPlacementTest : public testsupport::LoadedMainWindow
{
};

TEST_F(MainWindowPlacementTest, PlacementRestoredWhenPositiveDesignValueOtherwise)
{
    SaveConfig(Menu, QStringLiteral("MainLeft"), QStringLiteral("0"));
    SaveConfig(Menu, QStringLiteral("MainTop"), QStringLiteral("-150"));
    SaveConfig(Menu, QStringLiteral("MainWidth"), QStringLiteral("9000"));
    SaveConfig(Menu, QStringLiteral("MainHeight"), QStringLiteral("7500,7"));
    Load();
    EXPECT_EQ(menu->width(), 600);
    EXPECT_EQ(menu->height(), 500);
    EXPECT_EQ(menu->pos(), QPoint(0, 0));
    EXPECT_FALSE(menu->isMaximized());
}

TEST_F(MainWindowPlacementTest, WildPlacementIsFittedToTheScreenAndStoredAsShown)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char *chave : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        SaveConfig(Menu, QString::fromLatin1(chave), QStringLiteral("999999999"));
    Load();
    menu->show();
    // The whole frame on the screen, placed as at a first start.
    EXPECT_TRUE(WaitFor([this, tela] { return menu->frameGeometry() == tela; }));
    const QRect mostrada(menu->pos(), menu->size());
    Close();
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainLeft")), QString::number(mostrada.x() * 15));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainTop")), QString::number(mostrada.y() * 15));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainWidth")),
              QString::number(mostrada.width() * 15));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainHeight")),
              QString::number(mostrada.height() * 15));
}

TEST_F(MainWindowPlacementTest, ClosingMaximisedStoresNormalPlacementAndState2)
{
    SaveConfig(Menu, QStringLiteral("MainLeft"), QStringLiteral("1500"));
    SaveConfig(Menu, QStringLiteral("MainTop"), QStringLiteral("750"));
    SaveConfig(Menu, QStringLiteral("MainWidth"), QStringLiteral("10500"));
    SaveConfig(Menu, QStringLiteral("MainHeight"), QStringLiteral("7500"));
    SaveConfig(Menu, QStringLiteral("MainWindowsState"), QStringLiteral("2"));
    Load();
    menu->show();
    EXPECT_TRUE(WaitFor([this] { return menu->isMaximized() && menu->UltimoEstado == 2; }));
    Close();
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainWindowsState")), QStringLiteral("2"));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainLeft")), QStringLiteral("1500"));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainTop")), QStringLiteral("750"));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainWidth")), QStringLiteral("10500"));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainHeight")), QStringLiteral("7500"));
}

TEST_F(MainWindowPlacementTest, ClosingMinimisedStoresState0)
{
    SaveConfig(Menu, QStringLiteral("MainWidth"), QStringLiteral("10500"));
    SaveConfig(Menu, QStringLiteral("MainHeight"), QStringLiteral("7500"));
    Load();
    menu->show();
    menu->showMinimized();
    ASSERT_TRUE(WaitFor([this] { return menu->isMinimized(); }));
    EXPECT_EQ(menu->UltimoEstado, 0);
    Close();
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainWindowsState")), QStringLiteral("0"));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainWidth")), QStringLiteral("10500"));
}

TEST_F(MainWindowPlacementTest, ClosingMinimisedFromMaximisedStoresState0AndTheNormalPlacement)
{
    SaveConfig(Menu, QStringLiteral("MainWidth"), QStringLiteral("10500"));
    SaveConfig(Menu, QStringLiteral("MainHeight"), QStringLiteral("7500"));
    Load();
    menu->show();
    menu->showMaximized();
    ASSERT_TRUE(WaitFor([this] { return menu->isMaximized(); }));
    menu->setWindowState(menu->windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(WaitFor([this] { return menu->isMinimized(); }));
    Close();
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainWindowsState")), QStringLiteral("0"));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainWidth")), QStringLiteral("10500"));
    EXPECT_EQ(GetConfig(Menu, QStringLiteral("MainHeight")), QStringLiteral("7500"));
}

} // namespace
