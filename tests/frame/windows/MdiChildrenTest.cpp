// The main window's children: their View ticks, activation and the menus it swaps in, a child
// opened while the frame is busy, closing the cases and closing every child with the frame,
// and the children's icons.
#include "calculation/windows/AbreJanela.h"
#include "frame/windows/LoadedMainWindow.h"
#include "frame/windows/modBaseWindows.h"
#include "platform/Icons.h"
#include "platform/widgets/WindowIcons.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>

using testsupport::TestChild;
using testsupport::WaitFor;

namespace {

class MdiChildrenTest : public testsupport::LoadedMainWindow
{
};

TEST_F(MdiChildrenTest, ViewTogglesReachTheActiveChild)
{
    Load();
    TestChild *filha = NewChild(QStringLiteral("frmRelatorio"));
    menu->mnuExibirBarraCalculo_Click();
    EXPECT_FALSE(filha->viewEntry("mnuExibirBarraCalculo")->isChecked());
    menu->mnuExibirStatusBar_Click();
    EXPECT_FALSE(filha->viewEntry("mnuExibirStatusBar")->isChecked());
    menu->mnuExibirEtiqueta_Click();
    EXPECT_FALSE(filha->viewEntry("mnuExibirEtiqueta")->isChecked());
    EXPECT_TRUE(filha->viewEntry("mnuExibirBarraPadrao")->isChecked());
}

TEST_F(MdiChildrenTest, ActivationSwapsMenusAndCallsActivateAndDeactivate)
{
    Load();
    const QList<QAction *> proprios = menu->menuBar()->actions();
    TestChild *primeira = NewChild();
    primeira->menuBar = new QMenuBar(primeira);
    primeira->menuBar->hide();
    primeira->menuBar->addMenu(QStringLiteral("&Arquivo"));
    primeira->menuBar->addMenu(QStringLiteral("&Janela"));
    TestChild *segunda = NewChild();
    EXPECT_TRUE(primeira->calls.contains(QStringLiteral("Deactivate")));
    EXPECT_TRUE(segunda->calls.contains(QStringLiteral("Activate")));
    EXPECT_EQ(menu->menuBar()->actions(), proprios); // the second has no menu bar
    menu->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(primeira->parentWidget()));
    EXPECT_EQ(menu->menuBar()->actions(), primeira->menuBar->actions());
    EXPECT_EQ(menu->ActiveForm(), primeira);
    primeira->parentWidget()->close();
    segunda->parentWidget()->close();
    EXPECT_TRUE(WaitFor([&] { return menu->menuBar()->actions() == proprios; }));
}

TEST_F(MdiChildrenTest, ChildOpenedWhileBusyBecomesActiveWhenTheFrameIsReady)
{
    Load();
    menu->show();
    HabilitaMenu(false);
    TestChild *filha = NewChild();
    filha->menuBar = new QMenuBar(filha);
    filha->menuBar->hide();
    filha->menuBar->addMenu(QStringLiteral("&Arquivo"));
    HabilitaMenu(true);
    EXPECT_EQ(menu->ActiveForm(), filha);
    EXPECT_TRUE(filha->calls.contains(QStringLiteral("Activate")));
    EXPECT_EQ(menu->menuBar()->actions(), filha->menuBar->actions());
}

TEST_F(MdiChildrenTest, CloseAllOffersARefusingCaseAgainUntilItCloses)
{
    Load();
    QPointer<TestChild> primeira = NewChild();
    QPointer<TestChild> teimosa = NewChild();
    QPointer<TestChild> relatorio = NewChild(QStringLiteral("frmRelatorio"));
    teimosa->closeRefusals = 2;
    menu->mnuArquivoFecharTodos_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(primeira);
    EXPECT_FALSE(teimosa);
    EXPECT_TRUE(relatorio); // only case windows
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MdiChildrenTest, ClosingAsksEveryChildBeforeAnyUnloads)
{
    Load();
    menu->show();
    QPointer<TestChild> primeira = NewChild();
    QPointer<TestChild> recusa = NewChild();
    QPointer<TestChild> terceira = NewChild(QStringLiteral("frmRelatorio"));
    recusa->unloadRefusals = 1;
    EXPECT_FALSE(menu->close());
    ASSERT_TRUE(primeira && recusa && terceira);
    EXPECT_EQ(primeira->unloadQueries, 1);
    EXPECT_EQ(primeira->closeRequests, 0); // agreed, yet still open
    EXPECT_EQ(recusa->unloadQueries, 1);
    EXPECT_EQ(terceira->unloadQueries, 0); // the asking stops at the refusal
    EXPECT_FALSE(menu->IsUnloadingChildren());

    EXPECT_TRUE(menu->close());
    EXPECT_EQ(primeira->unloadQueries, 2);
    EXPECT_EQ(recusa->unloadQueries, 2);
    EXPECT_EQ(terceira->unloadQueries, 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(primeira);
    EXPECT_FALSE(recusa);
    EXPECT_FALSE(menu);
}

// A minimised child picked from the "Janela" list comes back as it was before, maximised or
// not, and active.
TEST_F(MdiChildrenTest, WindowListBringsBackAMinimisedChildAsItWas)
{
    Load();
    menu->show();
    auto *janela = menu->findChild<QMenu *>(QStringLiteral("mnuJanela"));
    ASSERT_NE(janela, nullptr);
    for (const bool maximizada : {false, true}) {
        SCOPED_TRACE(maximizada);
        TestChild *outra = NewChild();
        TestChild *filha = NewChild();
        auto *moldura = qobject_cast<QMdiSubWindow *>(filha->parentWidget());
        if (maximizada)
            moldura->showMaximized();
        moldura->showMinimized();
        menu->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(outra->parentWidget()));
        ASSERT_TRUE(moldura->isMinimized());
        Q_EMIT janela->aboutToShow();
        QAction *item = nullptr;
        const QList<QAction *> itens = janela->actions();
        for (QAction *entrada : itens)
            if (entrada->text().endsWith(moldura->windowTitle()) && entrada->isCheckable())
                item = entrada; // the last one: the child added last
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_TRUE(WaitFor([&] { return menu->ActiveForm() == filha; }));
        EXPECT_FALSE(moldura->isMinimized());
        EXPECT_EQ(moldura->isMaximized(), maximizada);
        EXPECT_TRUE(filha->isVisible());
        moldura->close();
        outra->parentWidget()->close();
        ASSERT_TRUE(WaitFor([&] { return menu->Area()->subWindowList().isEmpty(); }));
    }
}

// Title bars: a case window's frame shows the case-file icon, every other child the
// program's icon (the application's window icon), never Qt's stand-in.
TEST_F(MdiChildrenTest, ChildFramesShowTheCaseIconOrTheProgramsIcon)
{
    ASSERT_FALSE(platform::ProgramIcon().pixmap(16, 16).isNull());
    ASSERT_FALSE(platform::CaseIcon().pixmap(16, 16).isNull());
    QApplication::setWindowIcon(platform::ProgramIcon());
    const qint64 programa = QApplication::windowIcon().cacheKey();
    programState.state().caseOpener = &AbreJanela; // real case windows
    Load();
    menu->show();
    auto icone = [this] { return menu->Area()->currentSubWindow()->windowIcon().cacheKey(); };

    Action("mnuArquivoNew")->trigger();
    QMdiSubWindow *caso = menu->Area()->currentSubWindow();
    ASSERT_NE(caso, nullptr);
    EXPECT_EQ(icone(), caso->widget()->windowIcon().cacheKey());
    EXPECT_NE(icone(), programa);
    Action("mnuAjudaDocumentacaoTabela0")->trigger();
    EXPECT_NE(menu->Area()->currentSubWindow(), caso);
    EXPECT_EQ(icone(), programa);
    Action("mnuAjudaDicas")->trigger();
    EXPECT_EQ(icone(), programa);
    // The case's report window, hidden until a calculation shows it.
    int relatorios = 0;
    const QList<QMdiSubWindow *> filhas = menu->Area()->subWindowList();
    for (QMdiSubWindow *filha : filhas) {
        if (filha->widget()->metaObject()->className() == QByteArray("frmRelatorio")) {
            ++relatorios;
            EXPECT_EQ(filha->windowIcon().cacheKey(), programa);
        }
    }
    EXPECT_EQ(relatorios, 1);
    QApplication::setWindowIcon(QIcon());
}

} // namespace
