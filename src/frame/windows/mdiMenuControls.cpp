// The main window's controls: the two toolbars in their bands above the document area, the
// menus from their table, the status bar with its date and time.
#include "frame/windows/mdiMenu.h"

#include "frame/windows/MdiArrangement.h"
#include "frame/windows/MdiChildren.h"
#include "frame/windows/SharedMenus.h"
#include "frame/windows/ToolbarBands.h"
#include "platform/AppInfo.h"
#include "platform/Twips.h"
#include "platform/widgets/MenuTable.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

using platform::Pixels;

mdiMenu::mdiMenu()
{
    setObjectName(QStringLiteral("mdiMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(platform::AppTitle);

    auto *central = new QWidget(this);
    auto *vertical = new QVBoxLayout(central);
    vertical->setContentsMargins(0, 0, 0, 0);
    vertical->setSpacing(0);
    const auto buttonClicked = [this](const QString &key, bool standard) {
        if (standard)
            tbPadrao_ButtonClick(key);
        else
            tbCalculo_ButtonClick(key);
    };
    bars = std::make_unique<ToolbarBands>(central, buttonClicked);
    cobBarra = bars->container();
    tbPadrao = bars->standardBar();
    tbCalculo = bars->calculationBar();
    mdiArea = new DocumentArea(central);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A child that closes hands the activation to the one active before it, the one behind it.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    vertical->addWidget(cobBarra);
    vertical->addWidget(mdiArea, 1);
    setCentralWidget(central);
    childWindows = std::make_unique<MdiChildren>(this, mdiArea);

    createMenus();
    createStatusBar();
    bars->apply();
    // The right button anywhere over the two bars: their menu.
    bars->setContextMenu(mnuExibirBarra);

    // Client area of the design: 6495 x 5730 twips.
    resize(Pixels(6495), Pixels(5730));
}

void mdiMenu::createMenus()
{
    using enum platform::MenuFlag;
    std::vector<platform::MenuRow> rows = {
        {0, "mnuArquivo", "&Arquivo"},
        {1, "mnuArquivoNew", "&Novo", Qt::CTRL | Qt::Key_O, {}, [this] { mnuArquivoNew_Click(); }},
        {1, "mnuArquivoOpen", "&Abrir", Qt::CTRL | Qt::Key_A, {},
         [this] { mnuArquivoOpen_Click(); }},
        {1, "mnuArquivoFechar", "&Fechar", {}, Disabled},
        {1, "mnuArquivoFecharTodos", "Fechar &todos", {}, Disabled,
         [this] { mnuArquivoFecharTodos_Click(); }},
        {1, "", "-"},
        {1, "mnuArquivoSave", "&Salvar", Qt::CTRL | Qt::Key_B, Disabled},
        {1, "mnuArquivoSaveAs", "Salvar &como...", {}, Disabled},
        {1, "mnuArquivoSaveAll", "Salvar &todos", {}, Disabled | Hidden},
        {1, "", "-"},
        {1, "mnuArquivoExportar", "Exportar", {}, Disabled},
        {2, "mnuArquivoExportarRelatorio", "Relatório..."},
        {1, "", "-"},
    };
    const SharedMenus shared{
        .mainWindow = true,
        .captions = {.print = "&Imprimir...",
                     .labels = "Etiquetas de texto",
                     .reportsFolder = "Relatórios",
                     .options = "&Opções...",
                     .cascade = "&Cascata",
                     .howToUseHelp = "Como utilizar a ajuda...",
                     .tips = "Exibir &dicas...",
                     .about = "&Sobre o Calculo de Quirasol..."},
        .frameCommand = [this](Command command) -> SharedMenus::Command {
            return [this, command] { RunCommand(command); };
        },
        .openRecent = [this](int n) -> SharedMenus::Command {
            return [this, n] { mnuArquivoMRU_Click(n); };
        },
    };
    std::ranges::move(shared.Rows(), std::back_inserter(rows));
    const QList<QAction *> ownMenus = platform::BuildMenus(this, rows);
    menuBar()->addActions(ownMenus);
    childWindows->setFrameMenus(ownMenus);

    const auto entry = [this](const char *name) {
        return findChild<QAction *>(QString::fromLatin1(name));
    };
    mnuExibirBarraPadrao = entry("mnuExibirBarraPadrao");
    mnuExibirBarraCalculo = entry("mnuExibirBarraCalculo");
    mnuExibirEtiqueta = entry("mnuExibirEtiqueta");
    mnuExibirStatusBar = entry("mnuExibirStatusBar");
    mnuExibirBarra = findChild<QMenu *>(QStringLiteral("mnuExibirBarra"));
    childWindows->listWindowsIn(findChild<QMenu *>(QStringLiteral("mnuJanela")));
}

void mdiMenu::createStatusBar()
{
    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    setStatusBar(sbStatusBar);
    auto *status = new QLabel(QStringLiteral("Status"), sbStatusBar);
    sbStatusBar->addWidget(status, 1);
    datePanel = new QLabel(sbStatusBar);
    timePanel = new QLabel(sbStatusBar);
    for (QLabel *panel : {datePanel, timePanel}) {
        panel->setFixedWidth(Pixels(1440));
        panel->setAlignment(Qt::AlignCenter);
        sbStatusBar->addPermanentWidget(panel);
    }
    auto *clockTimer = new QTimer(this);
    clockTimer->setInterval(1000);
    connect(clockTimer, &QTimer::timeout, this, [this] { UpdateClock(); });
    clockTimer->start();
    UpdateClock();
}

void mdiMenu::UpdateClock()
{
    const QLocale local;
    datePanel->setText(local.toString(QDate::currentDate(), QLocale::ShortFormat));
    timePanel->setText(local.toString(QTime::currentTime(), QStringLiteral("HH:mm")));
}
