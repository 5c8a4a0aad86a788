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
    const std::pair<const char *, Toggle> barras[] = {
        {"Barra0", &mdiMenu::mnuExibirBarraPadrao_Click},
        {"Barra1", &mdiMenu::mnuExibirBarraCalculo_Click},
        {"Barra2", &mdiMenu::mnuExibirEtiqueta_Click},
        {"Barra3", &mdiMenu::mnuExibirStatusBar_Click},
    };
    for (const auto &[chave, toggle] : barras) {
        if (GetConfig(ConfigSection, QString::fromLatin1(chave)) == QStringLiteral("False"))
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
    const std::pair<const char *, QAction *> barras[] = {
        {"Barra0", mnuExibirBarraPadrao},
        {"Barra1", mnuExibirBarraCalculo},
        {"Barra2", mnuExibirEtiqueta},
        {"Barra3", mnuExibirStatusBar},
    };
    for (const auto &[chave, entrada] : barras)
        SaveConfig(ConfigSection, QString::fromLatin1(chave),
                   frame::BarStateText(entrada->isChecked()));

    StorePlacement(this);

    // Every other window of the program goes with the main window.
    const QWidgetList janelas = QApplication::topLevelWidgets();
    for (QWidget *janela : janelas) {
        if (janela != this && janela->isVisible())
            janela->close();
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

bool mdiMenu::StartServer(const QString &nome)
{
    if (!server) {
        server = new CommandServer(this);
        connect(server, &CommandServer::CommandReceived, this,
                [this](const QString &comando) { MDIForm_LinkExecute(comando); });
    }
    return server->Listen(nome);
}

void mdiMenu::MDIForm_LinkExecute(const QString &comando)
{
    const frame::ReceivedCommand recebido = frame::ParseCommand(comando);
    ArquivoAbrir() = recebido.file;
    if (recebido.restoreState && (windowState() & Qt::WindowMinimized))
        setWindowState(frame::RestoredState(windowState(), UltimoEstado));
    show();
    raise();
    activateWindow();
    if (!ArquivoAbrir().isEmpty()) {
        QString caminho = frame::UnquotedPath(ArquivoAbrir());
        OpenCaseWindow(true, caminho);
    }
}

// ---- Children --------------------------------------------------------------------------

QMdiSubWindow *mdiMenu::AddChild(QWidget *filha)
{
    return childWindows->add(filha);
}

void mdiMenu::ActivateChild(QMdiSubWindow *filha)
{
    childWindows->activate(filha);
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

QAction *mdiMenu::Botao(const QString &chave) const
{
    return bars->button(chave);
}

void mdiMenu::EnableButton(const QString &chave, bool habilitado)
{
    if (QAction *botao = Botao(chave))
        botao->setEnabled(habilitado);
}

void mdiMenu::tbCalculo_ButtonClick(const QString &chave)
{
    auto *filha = dynamic_cast<ChildWindow *>(ActiveForm());
    if (!filha)
        return;
    if (chave == QStringLiteral("Calcular")) {
        filha->PressCalculate();
    } else if (chave == QStringLiteral("Calculadora")) {
        if (const auto index = filha->ActiveFieldIndex())
            filha->txtDados_DblClick(*index);
    } else if (chave == QStringLiteral("Imprimir")) {
        filha->mnuArquivoImprimir_Click();
    } else if (chave == QStringLiteral("Exportar")) {
        filha->mnuArquivoExportarRelatorio_Click();
    }
}

void mdiMenu::tbPadrao_ButtonClick(const QString &chave)
{
    QApplication::processEvents();
    if (chave == QStringLiteral("Novo")) {
        HabilitaMenu(false);
        QApplication::processEvents();
        mnuArquivoNew_Click();
        QApplication::processEvents();
        HabilitaMenu(true);
    } else if (chave == QStringLiteral("Abrir")) {
        mnuArquivoOpen_Click();
    } else if (chave == QStringLiteral("Salvar")) {
        if (auto *filha = dynamic_cast<ChildWindow *>(ActiveForm()))
            filha->mnuArquivoSalvar_Click();
    } else if (chave == QStringLiteral("Sair")) {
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

void mdiMenu::ToggleBand(QToolBar *banda, QAction *entrada)
{
    bars->toggle(banda);
    entrada->setChecked(!banda->isHidden());
    CheckInChildren(entrada);
    bars->fit(mnuExibirEtiqueta->isChecked());
    cobBarra->update();
}

void mdiMenu::CheckInChildren(QAction *entrada)
{
    childWindows->setViewCheck(entrada->objectName(), entrada->isChecked());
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
    const bool etiquetas = mnuExibirEtiqueta->isChecked();
    CheckInChildren(mnuExibirEtiqueta);
    bars->showLabels(etiquetas);
    bars->fit(etiquetas);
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
    QString caminho;
    OpenCaseWindow(false, caminho);
}

void mdiMenu::mnuArquivoOpen_Click()
{
    QString caminho;
    OpenCaseWindow(true, caminho);
}

void mdiMenu::mnuArquivoMRU_Click(int index)
{
    if (index < 1 || index > 4)
        return;
    QString caminho = ListaMRU()[index - 1];
    OpenCaseWindow(true, caminho);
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

void mdiMenu::RunCommand(Command comando)
{
    switch (comando) {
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
