// The main window: bars and their switches, recent files, toolbars acting on the active
// child, close-all, closing, the second-start command and the help and folder entries. Its
// placement and its children have tests of their own (MainWindowPlacementTest,
// MdiChildrenTest).
#include "calculation/windows/AbreJanela.h"
#include "frame/modBase.h"
#include "frame/modRegistro.h"
#include "frame/windows/LoadedMainWindow.h"
#include "frame/windows/mdiMenu.h"
#include "frame/windows/modBaseWindows.h"
#include "platform/Icons.h"
#include "platform/SettingsFiles.h"
#include "platform/widgets/WindowIcons.h"
#include "support/ScriptedInteraction.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using frame::GetConfig;
using frame::SaveConfig;
using testsupport::TestChild;
using testsupport::WaitFor;

// Readable QString values in failure messages.
static void PrintTo(const QString &texto, std::ostream *saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

namespace {

const QString Config = QStringLiteral("Config");

class mdiMenuTest : public testsupport::LoadedMainWindow
{
};

TEST_F(mdiMenuTest, LoadsAsDesignedWithoutSettings)
{
    Load();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Cálculo de Quirasol"));
    EXPECT_TRUE(menu->StandardBarVisible());
    EXPECT_TRUE(menu->CalculationBarVisible());
    EXPECT_TRUE(menu->StatusBarVisible());
    EXPECT_TRUE(menu->LabelsVisible());
    for (QAction *vista : {menu->mnuExibirBarraPadrao, menu->mnuExibirBarraCalculo,
                           menu->mnuExibirEtiqueta, menu->mnuExibirStatusBar})
        EXPECT_TRUE(vista->isChecked());
    struct ToolbarButton {
        const char *chave;
        bool habilitado;
        const char *dica;
    };
    for (const ToolbarButton &botao : {ToolbarButton{"Novo", true, "Novo calculo"},
                                       ToolbarButton{"Abrir", true, "Abrir calculo"},
                                       ToolbarButton{"Salvar", false, "Salvar calculo"},
                                       ToolbarButton{"Sair", true, "Sair do Caluculo de Quirasol"},
                                       ToolbarButton{"Calcular", false, "Calcular"},
                                       ToolbarButton{"Calculadora", false, "Exibir a calculadora"},
                                       ToolbarButton{"Imprimir", false, "Imprimir relatório"},
                                       ToolbarButton{"Exportar", false, "Exportar relatório"}}) {
        QAction *acao = menu->Botao(QString::fromUtf8(botao.chave));
        ASSERT_NE(acao, nullptr) << botao.chave;
        EXPECT_EQ(acao->isEnabled(), botao.habilitado) << botao.chave;
        EXPECT_EQ(acao->text(), QString::fromUtf8(botao.chave));
        EXPECT_EQ(acao->toolTip(), QString::fromUtf8(botao.dica));
    }
    EXPECT_EQ(menu->Botao(QStringLiteral("Nada")), nullptr);
    // Positions, separators included.
    const auto ordem = [](QToolBar *menuBar) {
        QStringList chaves;
        for (QAction *acao : menuBar->actions())
            chaves << (acao->isSeparator() ? QStringLiteral("|") : acao->objectName());
        return chaves.join(QLatin1Char(' '));
    };
    EXPECT_EQ(ordem(menu->tbPadrao), QStringLiteral("Novo Abrir Salvar | Sair"));
    EXPECT_EQ(ordem(menu->tbCalculo), QStringLiteral("Calcular Calculadora | Imprimir Exportar"));
    EXPECT_FALSE(Action("mnuArquivoMRU1")->isVisible());
    EXPECT_TRUE(Action("mnuArquivoMRUVazio")->isVisible());
    EXPECT_FALSE(Action("mnuArquivoMRUVazio")->isEnabled());
    EXPECT_FALSE(Action("mnuAjudaConteudo")->isEnabled());
    EXPECT_FALSE(Action("mnuArquivoSaveAll")->isVisible());
}

TEST_F(mdiMenuTest, MenuEntriesCarryTheirCaptionsShortcutsAndStates)
{
    Load();
    struct MenuEntry {
        const char *nome;
        const char *texto;
        QKeySequence atalho;
        bool habilitado;
    };
    const QKeySequence nenhum;
    const MenuEntry entradas[] = {
        {"mnuArquivoNew", "&Novo", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {"mnuArquivoOpen", "&Abrir", QKeySequence(Qt::CTRL | Qt::Key_A), true},
        {"mnuArquivoFechar", "&Fechar", nenhum, false},
        {"mnuArquivoFecharTodos", "Fechar &todos", nenhum, false},
        {"mnuArquivoSave", "&Salvar", QKeySequence(Qt::CTRL | Qt::Key_B), false},
        {"mnuArquivoSaveAs", "Salvar &como...", nenhum, false},
        {"mnuArquivoSaveAll", "Salvar &todos", nenhum, false},
        {"mnuArquivoExportarRelatorio", "Relatório...", nenhum, true},
        {"mnuArquivoPageSetup", "Configurar impressão...", nenhum, true},
        {"mnuArquivoPrint", "&Imprimir...", QKeySequence(Qt::CTRL | Qt::Key_P), false},
        {"mnuArquivoMRUVazio", "Vazio", nenhum, false},
        {"mnuArquivoSair", "Sai&r", nenhum, true},
        {"mnuExibirBarraPadrao", "Botões &padrão", nenhum, true},
        {"mnuExibirBarraCalculo", "Barra de &calculo", nenhum, true},
        {"mnuExibirEtiqueta", "Etiquetas de texto", nenhum, true},
        {"mnuExibirStatusBar", "Barra de &status", nenhum, true},
        {"mnuExibirRelatorio", "Relatórios", nenhum, true},
        {"mnuExibirOptions", "&Opções...", nenhum, true},
        {"mnuJanelaCascata", "&Cascata", nenhum, false},
        {"mnuJanelaArrangeIcons", "&Organizar ícones", nenhum, false},
        {"mnuAjudaConteudo", "&Conteúdo e índice...", nenhum, false},
        {"mnuAjudaComoUsar", "Como utilizar a ajuda...", nenhum, true},
        {"mnuAjudaDicas", "Exibir &dicas...", nenhum, true},
        {"mnuAjudaDocumentacaoTabela0", "&Massa do Vapor Superaquecido", nenhum, true},
        {"mnuAjudaDocumentacaoTabela1", "&Volume do Vapor Superaquecido", nenhum, true},
        {"mnuAjudaSobre", "&Sobre o Calculo de Quirasol...", nenhum, true},
    };
    for (const MenuEntry &entrada : entradas) {
        QAction *acao = Action(entrada.nome);
        ASSERT_NE(acao, nullptr) << entrada.nome;
        EXPECT_EQ(acao->text(), QString::fromUtf8(entrada.texto)) << entrada.nome;
        EXPECT_EQ(acao->shortcut(), entrada.atalho) << entrada.nome;
        EXPECT_EQ(acao->isEnabled(), entrada.habilitado) << entrada.nome;
    }
    QStringList menuBar;
    for (QAction *acao : menu->menuBar()->actions())
        menuBar << acao->text();
    EXPECT_EQ(menuBar, QStringList({QStringLiteral("&Arquivo"), QStringLiteral("E&xibir"),
                                    QStringLiteral("&Janela"), QStringLiteral("Aj&uda")}));
    const auto submenu = [this](const char *nome) {
        return menu->findChild<QMenu *>(QString::fromLatin1(nome));
    };
    ASSERT_NE(submenu("mnuArquivoExportar"), nullptr);
    EXPECT_EQ(submenu("mnuArquivoExportar")->title(), QStringLiteral("Exportar"));
    EXPECT_FALSE(submenu("mnuArquivoExportar")->menuAction()->isEnabled());
    ASSERT_NE(submenu("mnuArquivoRecentFiles"), nullptr);
    EXPECT_EQ(submenu("mnuArquivoRecentFiles")->title(), QStringLiteral("Arquivos recentes"));
    EXPECT_EQ(menu->mnuExibirBarra->title(), QStringLiteral("&Barra de ferramentas"));
    ASSERT_NE(submenu("mnuAjudaDocumentacao"), nullptr);
    EXPECT_EQ(submenu("mnuAjudaDocumentacao")->title(), QStringLiteral("D&ocumentação"));
}

TEST_F(mdiMenuTest, OnlyFalseHidesABarAtLoad)
{
    SaveConfig(Config, QStringLiteral("Barra0"), QStringLiteral("False"));
    SaveConfig(Config, QStringLiteral("Barra1"), QStringLiteral("false"));
    SaveConfig(Config, QStringLiteral("Barra2"), QStringLiteral("0"));
    SaveConfig(Config, QStringLiteral("Barra3"), QStringLiteral("False"));
    Load();
    EXPECT_FALSE(menu->StandardBarVisible());
    EXPECT_FALSE(menu->mnuExibirBarraPadrao->isChecked());
    EXPECT_TRUE(menu->CalculationBarVisible());
    EXPECT_TRUE(menu->LabelsVisible());
    EXPECT_FALSE(menu->StatusBarVisible());
    EXPECT_FALSE(menu->mnuExibirStatusBar->isChecked());
    // The next exit writes "True" or "False" again.
    Close();
    EXPECT_EQ(GetConfig(Config, QStringLiteral("Barra0")), QStringLiteral("False"));
    EXPECT_EQ(GetConfig(Config, QStringLiteral("Barra1")), QStringLiteral("True"));
    EXPECT_EQ(GetConfig(Config, QStringLiteral("Barra2")), QStringLiteral("True"));
    EXPECT_EQ(GetConfig(Config, QStringLiteral("Barra3")), QStringLiteral("False"));
}

TEST_F(mdiMenuTest, HidingBothBandsHidesTheBarShowingOneBringsItBack)
{
    Load();
    menu->mnuExibirBarraPadrao_Click();
    EXPECT_FALSE(menu->cobBarra->isHidden());
    menu->mnuExibirBarraCalculo_Click();
    EXPECT_TRUE(menu->cobBarra->isHidden());
    EXPECT_FALSE(menu->mnuExibirBarraCalculo->isChecked());
    menu->mnuExibirBarraCalculo_Click();
    EXPECT_FALSE(menu->cobBarra->isHidden());
    EXPECT_TRUE(menu->CalculationBarVisible());
    EXPECT_FALSE(menu->StandardBarVisible());
}

TEST_F(mdiMenuTest, MenuClickOnAViewEntryTogglesOnce)
{
    Load();
    menu->mnuExibirStatusBar->trigger();
    EXPECT_FALSE(menu->StatusBarVisible());
    EXPECT_FALSE(menu->mnuExibirStatusBar->isChecked());
    menu->mnuExibirEtiqueta->trigger();
    EXPECT_FALSE(menu->LabelsVisible());
}

TEST_F(mdiMenuTest, CaptionsOffGiveFixedBandWidthsAndEmptyButtonTexts)
{
    Load();
    menu->mnuExibirEtiqueta_Click();
    EXPECT_FALSE(menu->mnuExibirEtiqueta->isChecked());
    EXPECT_EQ(menu->Botao(QStringLiteral("Novo"))->text(), QString());
    EXPECT_EQ(menu->Botao(QStringLiteral("Exportar"))->text(), QString());
    frame::Bands bandas = menu->Bands();
    EXPECT_EQ(bandas.standard.width, 1600);
    EXPECT_EQ(bandas.standard.minWidth, 1600);
    EXPECT_EQ(bandas.calculation.width, 1500);
    EXPECT_EQ(bandas.calculation.minWidth, 1500);
    EXPECT_GE(menu->tbPadrao->minimumWidth(), 1600 / 15);

    menu->mnuExibirEtiqueta_Click();
    EXPECT_EQ(menu->Botao(QStringLiteral("Novo"))->text(), QStringLiteral("Novo"));
    bandas = menu->Bands();
    EXPECT_EQ(bandas.standard.minWidth, menu->tbPadrao->sizeHint().width() * 15);
    EXPECT_EQ(bandas.calculation.minWidth, menu->tbCalculo->sizeHint().width() * 15);
    EXPECT_EQ(bandas.calculation.minHeight, bandas.standard.minHeight);
}

// The design width (433 pixels) holds the two bands only one below the other; with room for
// both, or without captions, they stand side by side. They never widen the window.
TEST_F(mdiMenuTest, BandsWrapInANarrowWindowAndStandSideBySideWithRoom)
{
    Load();
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testsupport::WaitCeilingMs));
    const auto sideBySide = [this] {
        return menu->tbCalculo->y() == menu->tbPadrao->y()
               && menu->tbCalculo->x() > menu->tbPadrao->geometry().right();
    };
    const auto below = [this] {
        return menu->tbCalculo->x() == menu->tbPadrao->x()
               && menu->tbCalculo->y() > menu->tbPadrao->geometry().bottom()
               && menu->cobBarra->geometry().bottom() < menu->Area()->y();
    };
    EXPECT_EQ(menu->size(), QSize(433, 382));
    EXPECT_TRUE(WaitFor(below));
    menu->resize(700, 382);
    EXPECT_TRUE(WaitFor(sideBySide));
    menu->resize(433, 382);
    EXPECT_TRUE(WaitFor(below));
    menu->mnuExibirEtiqueta_Click();
    EXPECT_TRUE(WaitFor(sideBySide));
    EXPECT_EQ(menu->size(), QSize(433, 382));
}

TEST_F(mdiMenuTest, RecentFilesLoadShowAndStoreUpToTheFirstEmpty)
{
    SaveConfig(QStringLiteral("FilesMRU"), QStringLiteral("1"), QStringLiteral("/tmp/a.qzv"));
    Load();
    EXPECT_EQ(ListaMRU()[0], QStringLiteral("/tmp/a.qzv"));
    EXPECT_TRUE(Action("mnuArquivoMRU1")->isVisible());
    EXPECT_EQ(Action("mnuArquivoMRU1")->text(), QStringLiteral("&1 /tmp/a.qzv"));
    EXPECT_FALSE(Action("mnuArquivoMRU2")->isVisible());
    EXPECT_FALSE(Action("mnuArquivoMRUVazio")->isVisible());

    SaveConfig(QStringLiteral("FilesMRU"), QStringLiteral("3"), QStringLiteral("/velho.qzv"));
    AddFileMRU(QStringLiteral("/home/engenheiro/projetos/bomba centrifuga.qzv"));
    menu->Atualiza();
    EXPECT_EQ(Action("mnuArquivoMRU1")->text(),
              QStringLiteral("&1 /Home/Eng../Pro../bomba centrifuga.qzv"));
    EXPECT_EQ(Action("mnuArquivoMRU2")->text(), QStringLiteral("&2 /tmp/a.qzv"));
    Close();
    EXPECT_EQ(GetConfig(QStringLiteral("FilesMRU"), QStringLiteral("1")),
              QStringLiteral("/home/engenheiro/projetos/bomba centrifuga.qzv"));
    EXPECT_EQ(GetConfig(QStringLiteral("FilesMRU"), QStringLiteral("2")),
              QStringLiteral("/tmp/a.qzv"));
    EXPECT_EQ(GetConfig(QStringLiteral("FilesMRU"), QStringLiteral("3")),
              QStringLiteral("/velho.qzv"));
}

TEST_F(mdiMenuTest, RecentFilesMenuOfTheFrameNotOfItsChildren)
{
    Load();
    // A child with recent-files items of its own, as the case and report windows have.
    TestChild *filha = NewChild();
    for (const char *nome : {"mnuArquivoMRU1", "mnuArquivoMRU2", "mnuArquivoMRU3",
                             "mnuArquivoMRU4", "mnuArquivoMRUVazio"}) {
        auto *item = new QAction(QStringLiteral("x"), filha);
        item->setObjectName(QString::fromLatin1(nome));
    }
    AddFileMRU(QStringLiteral("/tmp/caso.qzv"));
    menu->Atualiza();
    QMenu *recentes = menu->findChild<QMenu *>(QStringLiteral("mnuArquivoRecentFiles"));
    ASSERT_NE(recentes, nullptr);
    QAction *primeiro = nullptr;
    QAction *vazio = nullptr;
    for (QAction *item : recentes->actions()) {
        if (item->objectName() == QStringLiteral("mnuArquivoMRU1"))
            primeiro = item;
        if (item->objectName() == QStringLiteral("mnuArquivoMRUVazio"))
            vazio = item;
    }
    ASSERT_TRUE(primeiro && vazio);
    EXPECT_EQ(primeiro->text(), QStringLiteral("&1 /tmp/caso.qzv"));
    EXPECT_TRUE(primeiro->isVisible());
    EXPECT_FALSE(vazio->isVisible());
    // The child's own items are the child's to refresh.
    EXPECT_EQ(filha->findChild<QAction *>(QStringLiteral("mnuArquivoMRU1"))->text(),
              QStringLiteral("x"));
}

TEST_F(mdiMenuTest, CalculationToolbarActsOnTheActiveChildOnly)
{
    Load();
    for (const char *chave : {"Calcular", "Calculadora", "Imprimir", "Exportar"})
        menu->tbCalculo_ButtonClick(QString::fromLatin1(chave)); // no child: nothing
    TestChild *filha = NewChild();
    filha->calls.clear();
    menu->tbCalculo_ButtonClick(QStringLiteral("Calculadora")); // no focused field: skipped
    filha->fieldIndex = 9;
    for (const char *chave : {"Calcular", "Calculadora", "Imprimir", "Exportar"})
        menu->tbCalculo_ButtonClick(QString::fromLatin1(chave));
    menu->tbPadrao_ButtonClick(QStringLiteral("Salvar"));
    EXPECT_EQ(filha->calls,
              QStringList({QStringLiteral("Calcular"), QStringLiteral("Calculadora 9"),
                           QStringLiteral("Imprimir"), QStringLiteral("Exportar"),
                           QStringLiteral("Salvar")}));
}

TEST_F(mdiMenuTest, ChildWithoutMembersIsSkippedSilently)
{
    Load();
    auto *simples = new QWidget;
    menu->AddChild(simples)->show();
    menu->Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(simples->parentWidget()));
    menu->tbCalculo_ButtonClick(QStringLiteral("Calcular"));
    menu->tbPadrao_ButtonClick(QStringLiteral("Salvar"));
    menu->mnuExibirStatusBar_Click();
    EXPECT_TRUE(ui.asked.empty());
}

TEST_F(mdiMenuTest, CloseAllWithoutCasesOnlySwitchesTheBusyState)
{
    Load();
    menu->mnuArquivoFecharTodos_Click();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(mdiMenuTest, BusyStateHasNoCounter)
{
    Load();
    HabilitaMenu(false);
    HabilitaMenu(false);
    EXPECT_FALSE(menu->isEnabled());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    HabilitaMenu(true);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    HabilitaMenu(false);
    MostraErro(5, QStringLiteral("x")); // the error box clears the hourglass only
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(menu->isEnabled());
    HabilitaMenu(true);
}

TEST_F(mdiMenuTest, ClosingStopsWhenACaseRefusesAfterStoringRecentFiles)
{
    Load();
    menu->show();
    AddFileMRU(QStringLiteral("/tmp/x.qzv"));
    TestChild *filha = NewChild();
    filha->closeRefusals = 1;
    EXPECT_FALSE(menu->close());
    EXPECT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->IsClosing());
    EXPECT_EQ(GetConfig(QStringLiteral("FilesMRU"), QStringLiteral("1")),
              QStringLiteral("/tmp/x.qzv"));
    EXPECT_EQ(GetConfig(Config, QStringLiteral("Barra0")), QString()); // not unloaded
    Close();
    EXPECT_FALSE(menu);
}

TEST_F(mdiMenuTest, LinkExecuteWithSlashPRestoresTheLastState)
{
    Load();
    menu->show();
    menu->showMaximized();
    ASSERT_TRUE(WaitFor([this] { return menu->isMaximized(); }));
    menu->showMinimized();
    ASSERT_TRUE(WaitFor([this] { return menu->isMinimized(); }));
    EXPECT_EQ(menu->UltimoEstado, 2);
    menu->MDIForm_LinkExecute(QStringLiteral("/P /tmp/nao existe.qzv"));
    EXPECT_TRUE(WaitFor([this] { return !menu->isMinimized() && menu->isMaximized(); }));
    EXPECT_EQ(ArquivoAbrir(), QStringLiteral("/tmp/nao existe.qzv"));
}

TEST_F(mdiMenuTest, LinkExecuteWithoutSlashPTakesTheWholeTextAndKeepsTheState)
{
    Load();
    menu->show();
    menu->showMinimized();
    ASSERT_TRUE(WaitFor([this] { return menu->isMinimized(); }));
    menu->MDIForm_LinkExecute(QStringLiteral("/tmp/caso.qzv"));
    EXPECT_EQ(ArquivoAbrir(), QStringLiteral("/tmp/caso.qzv"));
    EXPECT_TRUE(menu->isMinimized());
    menu->MDIForm_LinkExecute(QStringLiteral("/P "));
    EXPECT_EQ(ArquivoAbrir(), QString());
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(mdiMenuTest, ReportsFolderIsCreatedThenOpened)
{
    Load();
    ASSERT_FALSE(QDir(PathRelatorios()).exists());
    menu->mnuExibirRelatorio_Click();
    EXPECT_TRUE(QDir(PathRelatorios()).exists());
    EXPECT_EQ(ui.externals(), QStringList(PathRelatorios()));
}

TEST_F(mdiMenuTest, HelpEntries)
{
    Load();
    menu->mnuAjudaConteudo_Click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              QStringLiteral("Não foi possivel exibir o arquivo da ajuda. Não há nenhum arquivo "
                             "de Ajuda associado à este projeto."));
    EXPECT_EQ(ui.messages()[0].style, 64);
    EXPECT_EQ(ui.messages()[0].title, QStringLiteral("Cálculo de Quirasol"));
    menu->mnuAjudaComoUsar_Click();
    EXPECT_EQ(ui.externals(), QStringList(QStringLiteral("help:")));
}

TEST_F(mdiMenuTest, PageSetupGoesThroughThePrinterDialog)
{
    Load();
    Action("mnuArquivoPageSetup")->trigger();
    ASSERT_EQ(ui.asked.size(), 1u);
    EXPECT_EQ(ui.asked[0].kind, testsupport::Asked::Printer);
    EXPECT_EQ(ui.asked[0].style, 1);
}

TEST_F(mdiMenuTest, RightButtonAnywhereOverTheBarsPopsUpTheBarMenu)
{
    Load();
    menu->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testsupport::WaitCeilingMs));
    // The band container, an enabled button, disabled buttons of both bars ("Salvar",
    // "Calcular", "Exportar" are off with no case open) and a separator.
    QList<QWidget *> alvos{menu->cobBarra};
    for (const char *chave : {"Novo", "Salvar", "Calcular", "Exportar"}) {
        QAction *botao = menu->Botao(QString::fromLatin1(chave));
        QToolBar *menuBar = menu->tbPadrao->actions().contains(botao) ? menu->tbPadrao
                                                                    : menu->tbCalculo;
        alvos << menuBar->widgetForAction(botao);
    }
    alvos << menu->tbPadrao->widgetForAction(menu->tbPadrao->actions().value(3));
    ASSERT_FALSE(alvos.contains(nullptr));
    EXPECT_FALSE(alvos[2]->isEnabled());
    for (QWidget *alvo : alvos) {
        const QPoint ponto = alvo->mapTo(menu, alvo->rect().center());
        QTest::mouseClick(menu->windowHandle(), Qt::RightButton, {}, ponto);
        EXPECT_TRUE(menu->mnuExibirBarra->isVisible()) << alvo->metaObject()->className();
        menu->mnuExibirBarra->hide();
    }
}

} // namespace
