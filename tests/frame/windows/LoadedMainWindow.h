#pragma once
// Test help for the main window's own tests (mdiMenu, its placement, its children): a main
// window loaded afresh for each test with settings, a program state and a scripted
// interaction layer of the test's own, closed as the user closes it, and children that record
// what the frame asks of them.

#include "frame/windows/ChildWindow.h"
#include "frame/windows/MainWindowFixture.h"
#include "frame/windows/mdiMenu.h"
#include "support/ScriptedInteraction.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace testsupport {

// A child window that records what the frame asks of it. Named "frmCalcQuirasol" it stands
// for a case window; it refuses to close as many times as told.
class TestChild : public QWidget, public ChildWindow
{
public:
    explicit TestChild(const QString &name = QStringLiteral("frmCalcQuirasol"))
    {
        setObjectName(name);
        for (const char *view : {"mnuExibirBarraPadrao", "mnuExibirBarraCalculo",
                                  "mnuExibirEtiqueta", "mnuExibirStatusBar"}) {
            auto *entry = new QAction(this);
            entry->setObjectName(QString::fromLatin1(view));
            entry->setCheckable(true);
            entry->setChecked(true);
        }
    }
    QAction *viewEntry(const char *name) { return findChild<QAction *>(QString::fromLatin1(name)); }

    void PressCalculate() override { calls << QStringLiteral("Calcular"); }
    std::optional<int> ActiveFieldIndex() const override { return fieldIndex; }
    void txtDados_DblClick(int index) override
    {
        calls << QStringLiteral("Calculadora %1").arg(index);
    }
    void mnuArquivoSalvar_Click() override { calls << QStringLiteral("Salvar"); }
    void mnuArquivoImprimir_Click() override { calls << QStringLiteral("Imprimir"); }
    void mnuArquivoExportarRelatorio_Click() override { calls << QStringLiteral("Exportar"); }
    void Form_Activate() override { calls << QStringLiteral("Activate"); }
    void Form_Deactivate() override { calls << QStringLiteral("Deactivate"); }
    QMenuBar *OwnMenuBar() const override { return menuBar; }
    bool IsCaseWindow() const override
    {
        return objectName() == QStringLiteral("frmCalcQuirasol");
    }
    bool Form_QueryUnload() override
    {
        ++unloadQueries;
        return unloadRefusals-- <= 0;
    }

    QStringList calls;
    std::optional<int> fieldIndex;
    int closeRefusals = 0;
    int closeRequests = 0;
    int unloadQueries = 0;
    int unloadRefusals = 0;
    QMenuBar *menuBar = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        if (closeRefusals > 0) {
            --closeRefusals;
            event->ignore();
            return;
        }
        event->accept();
    }
};

// The fixture: Load() loads the main window, Close() closes it as the user does and lets it
// go, NewChild() adds a recording child and makes it active.
class LoadedMainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnloadMainWindow(); // one left by an earlier test in this process
        ListaMRU() = {};
        PathSaves() = folder.path() + QStringLiteral("/Saves");
        PathRelatorios() = folder.path() + QStringLiteral("/Relatorios");
    }
    void TearDown() override { UnloadMainWindow(); }
    mdiMenu *Load()
    {
        menu = mdiMenu::Instance();
        return menu;
    }
    void Close()
    {
        menu->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TestChild *NewChild(const QString &name = QStringLiteral("frmCalcQuirasol"))
    {
        auto *child = new TestChild(name);
        menu->AddChild(child)->show();
        menu->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(child->parentWidget()));
        return child;
    }
    QAction *Action(const char *name) const
    {
        return menu->findChild<QAction *>(QString::fromLatin1(name));
    }

    OwnProgramState programState;
    TemporarySettings folder;
    ScriptedInteraction ui;
    QPointer<mdiMenu> menu;
};

} // namespace testsupport
