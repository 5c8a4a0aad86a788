#include "frame/windows/mdiMenu.h"

#include "frame/FrameRules.h"
#include "frame/modRegistro.h"
#include "frame/Options.h"
#include "frame/ProgramState.h"
#include "frame/windows/AuxiliaryWindows.h"
#include "frame/windows/ChildWindow.h"
#include "frame/windows/CommandServer.h"
#include "frame/windows/MainWindowPlacement.h"
#include "frame/windows/MdiArrangement.h"
#include "frame/windows/MdiChildren.h"
#include "frame/windows/modBaseWindows.h"
#include "frame/windows/ToolbarBands.h"
#include "platform/AppInfo.h"
#include "platform/Interaction.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <memory>

using frame::GetConfig;
using frame::SaveConfig;

namespace {

mdiMenu *instance = nullptr;

const QString ConfigSection = QStringLiteral("Config");
const QString MruSection = QStringLiteral("FilesMRU");

} // namespace

mdiMenu *mdiMenu::Instance()
{
    if (!instance) {
        instance = new mdiMenu;
        SetLoaded(instance);
        instance->MDIForm_Load();
    }
    return instance;
}

mdiMenu *mdiMenu::Existing()
{
    return instance;
}

mdiMenu::~mdiMenu()
{
    if (instance == this) {
        instance = nullptr;
        SetLoaded(nullptr);
    }
}

// ---- Lifecycle -------------------------------------------------------------------------

void mdiMenu::MDIForm_Load()
{
    using Toggle = void (mdiMenu::*)();
    const std::pair<const char *, Toggle> barSwitches[] = {
        {"Barra0", &mdiMenu::mnuExibirBarraPadrao_Click},
        {"Barra1", &mdiMenu::mnuExibirBarraCalculo_Click},
        {"Barra2", &mdiMenu::mnuExibirEtiqueta_Click},
        {"Barra3", &mdiMenu::mnuExibirStatusBar_Click},
    };
    for (const auto &[key, toggle] : barSwitches) {
        if (GetConfig(ConfigSection, QString::fromLatin1(key)) == QStringLiteral("False"))
            (this->*toggle)();
    }

    RestorePlacement(this);

    for (int n = 1; n <= 4; ++n)
        ListaMRU()[n - 1] = GetConfig(MruSection, QString::number(n));
    Atualiza();
}

void mdiMenu::MDIForm_QueryUnload()
{
    for (int n = 1; n <= 4; ++n) {
        if (ListaMRU()[n - 1].isEmpty())
            break;
        SaveConfig(MruSection, QString::number(n), ListaMRU()[n - 1]);
    }
}

void mdiMenu::MDIForm_Unload()
{
    const std::pair<const char *, QAction *> barSwitches[] = {
        {"Barra0", mnuExibirBarraPadrao},
        {"Barra1", mnuExibirBarraCalculo},
        {"Barra2", mnuExibirEtiqueta},
        {"Barra3", mnuExibirStatusBar},
    };
    for (const auto &[key, entry] : barSwitches)
        SaveConfig(ConfigSection, QString::fromLatin1(key),
                   frame::BarStateText(entry->isChecked()));

    StorePlacement(this);

    // Every other window of the program goes with the main window.
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *topLevel : topLevels) {
        if (topLevel != this && topLevel->isVisible())
            topLevel->close();
    }
    QApplication::processEvents();
    // The program ends with its main window.
    QCoreApplication::quit();
}

void mdiMenu::closeEvent(QCloseEvent *event)
{
    if (IsClosing()) {
        // Already closing (a case window may be asking its question): one closing at a time.
        event->ignore();
        return;
    }
    MDIForm_QueryUnload();
    if (!childWindows->closeAll()) {
        event->ignore();
        return;
    }
    MDIForm_Unload();
    event->accept();
}

void mdiMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        UltimoEstado = (windowState() & Qt::WindowMaximized) ? 2 : 0;
    if (event->type() == QEvent::EnabledChange && isEnabled())
        childWindows->enabled();
    QMainWindow::changeEvent(event);
}

// ---- Second start ----------------------------------------------------------------------

bool mdiMenu::StartServer(const QString &serverName)
{
    if (!server) {
        server = new CommandServer(this);
        connect(server, &CommandServer::CommandReceived, this,
                [this](const QString &command) { MDIForm_LinkExecute(command); });
    }
    return server->Listen(serverName);
}

void mdiMenu::MDIForm_LinkExecute(const QString &command)
{
    const frame::ReceivedCommand received = frame::ParseCommand(command);
    ArquivoAbrir() = received.file;
    if (received.restoreState && (windowState() & Qt::WindowMinimized))
        setWindowState(frame::RestoredState(windowState(), UltimoEstado));
    show();
    raise();
    activateWindow();
    if (!ArquivoAbrir().isEmpty()) {
        QString path = frame::UnquotedPath(ArquivoAbrir());
        OpenCaseWindow(true, path);
    }
}

// ---- Children --------------------------------------------------------------------------

QMdiSubWindow *mdiMenu::AddChild(QWidget *child)
{
    return childWindows->add(child);
}

void mdiMenu::ActivateChild(QMdiSubWindow *child)
{
    childWindows->activate(child);
}

QWidget *mdiMenu::ActiveForm() const
{
    return childWindows->activeForm();
}

bool mdiMenu::IsClosing() const
{
    return childWindows->isClosing();
}

bool mdiMenu::IsUnloadingChildren() const
{
    return childWindows->isUnloadingChildren();
}

void mdiMenu::EnableFrame(bool enabled)
{
    setEnabled(enabled);
}

// ---- Toolbars --------------------------------------------------------------------------

QAction *mdiMenu::Botao(const QString &key) const
{
    return bars->button(key);
}

void mdiMenu::EnableButton(const QString &key, bool enabled)
{
    if (QAction *button = Botao(key))
        button->setEnabled(enabled);
}

void mdiMenu::tbCalculo_ButtonClick(const QString &key)
{
    auto *child = dynamic_cast<ChildWindow *>(ActiveForm());
    if (!child)
        return;
    if (key == QStringLiteral("Calcular")) {
        child->PressCalculate();
    } else if (key == QStringLiteral("Calculadora")) {
        if (const auto index = child->ActiveFieldIndex())
            child->txtDados_DblClick(*index);
    } else if (key == QStringLiteral("Imprimir")) {
        child->mnuArquivoImprimir_Click();
    } else if (key == QStringLiteral("Exportar")) {
        child->mnuArquivoExportarRelatorio_Click();
    }
}

void mdiMenu::tbPadrao_ButtonClick(const QString &key)
{
    QApplication::processEvents();
    if (key == QStringLiteral("Novo")) {
        HabilitaMenu(false);
        QApplication::processEvents();
        mnuArquivoNew_Click();
        QApplication::processEvents();
        HabilitaMenu(true);
    } else if (key == QStringLiteral("Abrir")) {
        mnuArquivoOpen_Click();
    } else if (key == QStringLiteral("Salvar")) {
        if (auto *child = dynamic_cast<ChildWindow *>(ActiveForm()))
            child->mnuArquivoSalvar_Click();
    } else if (key == QStringLiteral("Sair")) {
        mnuArquivoSair_Click();
    }
}

// ---- View ------------------------------------------------------------------------------

bool mdiMenu::StandardBarVisible() const
{
    return !tbPadrao->isHidden();
}

bool mdiMenu::CalculationBarVisible() const
{
    return !tbCalculo->isHidden();
}

bool mdiMenu::LabelsVisible() const
{
    return mnuExibirEtiqueta->isChecked();
}

bool mdiMenu::StatusBarVisible() const
{
    return !sbStatusBar->isHidden();
}

void mdiMenu::ToggleBand(QToolBar *bar, QAction *entry)
{
    bars->toggle(bar);
    entry->setChecked(!bar->isHidden());
    CheckInChildren(entry);
    bars->fit(mnuExibirEtiqueta->isChecked());
    cobBarra->update();
}

void mdiMenu::CheckInChildren(QAction *entry)
{
    childWindows->setViewCheck(entry->objectName(), entry->isChecked());
}

void mdiMenu::mnuExibirBarraPadrao_Click()
{
    ToggleBand(tbPadrao, mnuExibirBarraPadrao);
}

void mdiMenu::mnuExibirBarraCalculo_Click()
{
    ToggleBand(tbCalculo, mnuExibirBarraCalculo);
}

void mdiMenu::mnuExibirEtiqueta_Click()
{
    mnuExibirEtiqueta->setChecked(!mnuExibirEtiqueta->isChecked());
    const bool labels = mnuExibirEtiqueta->isChecked();
    CheckInChildren(mnuExibirEtiqueta);
    bars->showLabels(labels);
    bars->fit(labels);
}

void mdiMenu::mnuExibirStatusBar_Click()
{
    sbStatusBar->setVisible(sbStatusBar->isHidden());
    mnuExibirStatusBar->setChecked(!sbStatusBar->isHidden());
    CheckInChildren(mnuExibirStatusBar);
}

frame::Bands mdiMenu::Bands() const
{
    return bars->bands();
}

void mdiMenu::mnuExibirRelatorio_Click()
{
    if (!QDir(PathRelatorios()).exists())
        QDir().mkpath(PathRelatorios());
    platform::OpenExternal(PathRelatorios());
}

// ---- File ------------------------------------------------------------------------------

void mdiMenu::mnuArquivoNew_Click()
{
    QString path;
    OpenCaseWindow(false, path);
}

void mdiMenu::mnuArquivoOpen_Click()
{
    QString path;
    OpenCaseWindow(true, path);
}

void mdiMenu::mnuArquivoMRU_Click(int index)
{
    if (index < 1 || index > 4)
        return;
    QString path = ListaMRU()[index - 1];
    OpenCaseWindow(true, path);
}

void mdiMenu::mnuArquivoSair_Click()
{
    close();
}

void mdiMenu::mnuArquivoFecharTodos_Click()
{
    HabilitaMenu(false);
    childWindows->closeCases();
    HabilitaMenu(true);
}

void mdiMenu::Atualiza()
{
    setWindowTitle(platform::AppTitle);
    AtualizaMRU(this);
}

// ---- Commands of the child windows' menus -----------------------------------------------

void mdiMenu::RunCommand(Command command)
{
    switch (command) {
    case CloseAllCases:
        return mnuArquivoFecharTodos_Click();
    case Exit:
        return mnuArquivoSair_Click();
    case ToggleStandardBar:
        return mnuExibirBarraPadrao_Click();
    case ToggleCalculationBar:
        return mnuExibirBarraCalculo_Click();
    case ToggleLabels:
        return mnuExibirEtiqueta_Click();
    case ToggleStatusBar:
        return mnuExibirStatusBar_Click();
    case OpenReportsFolder:
        return mnuExibirRelatorio_Click();
    case Options:
        return mnuExibirOptions_Click();
    case HelpContents:
        return mnuAjudaConteudo_Click();
    case HowToUseHelp:
        return mnuAjudaComoUsar_Click();
    case TipOfTheDay:
        return mnuAjudaDicas_Click();
    case SteamMassTable:
        return mnuAjudaDocumentacaoTabela_Click(0);
    case SteamVolumeTable:
        return mnuAjudaDocumentacaoTabela_Click(1);
    case About:
        return mnuAjudaSobre_Click();
    case CascadeWindows:
        return mdiArea->cascadeSubWindows();
    case ArrangeIcons:
        return ArrangeMinimizedChildren(mdiArea);
    }
}

// ---- Tools and help --------------------------------------------------------------------

void mdiMenu::mnuExibirOptions_Click()
{
    ShowOptions(*this, this);
}

void mdiMenu::mnuAjudaSobre_Click()
{
    ShowAbout(this);
}

void mdiMenu::mnuAjudaDicas_Click()
{
    ShowTipOfTheDay(mdiArea);
}

void mdiMenu::mnuAjudaDocumentacaoTabela_Click(int index)
{
    ShowSteamTable(*this, index);
}

void mdiMenu::mnuAjudaConteudo_Click()
{
    // The program has no help file of its own.
    platform::MsgBox(QStringLiteral("Não foi possivel exibir o arquivo da ajuda. Não há nenhum "
                                    "arquivo de Ajuda associado à este projeto."),
                     platform::vbInformation, windowTitle());
}

void mdiMenu::mnuAjudaComoUsar_Click()
{
    if (!platform::OpenExternal(QStringLiteral("help:")))
        platform::MsgBox(QStringLiteral("Não foi possível abrir o visualizador de ajuda do "
                                        "sistema."),
                         platform::vbInformation, windowTitle());
}
