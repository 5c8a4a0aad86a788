#include "frame/windows/Main.h"

#include "calculation/modCalculo.h"
#include "frame/FrameRules.h"
#include "frame/modBase.h"
#include "frame/modRegistro.h"
#include "frame/ProgramState.h"
#include "frame/windows/AuxiliaryWindows.h"
#include "frame/windows/CommandServer.h"
#include "frame/windows/frmAbertura.h"
#include "frame/windows/mdiMenu.h"
#include "frame/windows/modBaseWindows.h"
#include "platform/AppInfo.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QScopeGuard>
#include <QStandardPaths>
#include <exception>
#include <memory>

QString ProgramServerName()
{
    return frame::ServerName(
        platform::AppTitle, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

namespace {

// How long a second start keeps trying while the running instance is too busy to take its
// command.
constexpr int HandOverPatienceMs = 120000;

// Loads the main window and listens for second starts; the session's lock goes here, also
// when loading fails.
mdiMenu *LoadMainWindow(SingleInstance &instance, const QString &serverName)
{
    const auto release = qScopeGuard([&instance] { instance.Release(); });
    mdiMenu *menu = mdiMenu::Instance();
    menu->StartServer(serverName);
    return menu;
}

void RunFirstInstance(const QString &commandLine, std::unique_ptr<frmAbertura> splash,
                      SingleInstance &instance, const QString &serverName,
                      ProgramState &state)
{
    state.restoreDefaultPointer = &RestoreDefaultPointer;
    InstallProgramState(&state);
    SetFolders(QCoreApplication::applicationDirPath());
    calculation::IniciaTabelas();
    try {
        mdiMenu *menu = LoadMainWindow(instance, serverName);
        splash->ShowUntilTick();
        splash.reset();
        // A case a second start hands over while a box waits here (the association's question)
        // sets ArquivoAbrir too: this start goes on with the case of its own command line.
        const QString caseFile = frame::CaseFileOfCommandLine(commandLine);
        ArquivoAbrir() = caseFile;
        frame::VerificaAssociacao();
        menu->show();
        menu->Atualiza();
        const frame::StartupChoice startup = frame::DecideStartup(
            frame::GetConfig(QStringLiteral("Config"), QStringLiteral("DicasIniciar")), caseFile);
        // A case handed over by a second start during the splash stays the active window:
        // neither an empty case nor the tip of the day comes in front of it.
        const bool caseHandedOver = !menu->Area()->subWindowList().isEmpty();
        if (startup.openCase && (startup.named || !caseHandedOver)) {
            QString path = frame::UnquotedPath(caseFile);
            OpenCaseWindow(startup.named, path);
        } else if (!caseHandedOver) {
            ShowTipOfTheDay(menu->Area());
        }
    } catch (const std::bad_alloc &) {
        MostraErro(ErrorOutOfMemory, QStringLiteral("Memória insuficiente"));
        mdiMenu::Instance()->show();
    } catch (const std::exception &) {
        // The exception's own text is the library's, in English.
        MostraErro(ErrorInvalidCall,
                   QStringLiteral("Chamada de procedimento ou argumento inválido"));
        mdiMenu::Instance()->show();
    }
}

} // namespace

bool Main(const QStringList &arguments, ProgramState &state)
{
    // The splash's two seconds count from here.
    auto splash = std::make_unique<frmAbertura>();
    const QString serverName = ProgramServerName();
    const QString commandLine =
        frame::MakePathAbsolute(frame::CommandLine(arguments), QDir::currentPath());
    SingleInstance instance(serverName);
    if (instance.HandOver(frame::ComandoDDE(commandLine), HandOverPatienceMs))
        return false;
    RunFirstInstance(commandLine, std::move(splash), instance, serverName, state);
    return true;
}
