#include "frmRelatorio.h"

#include "calculation/ReportSheet.h"
#include "frame/modBase.h"
#include "frame/windows/ChildWindowHost.h"
#include "frame/windows/MdiArrangement.h"
#include "frame/windows/modBaseWindows.h"
#include "platform/AtomicWrite.h"
#include "platform/Interaction.h"
#include "platform/Twips.h"
#include "platform/widgets/ProgramPrinter.h"
#include "ReportPrinting.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using platform::Pixels;

namespace {

// The run-time error number of a failed print job.
constexpr int ErrorPrinter = 482;

// The fixed-pitch font of the header and the list: the printed text font, 9 points.
QFont FixedFont()
{
    QFont font = calculation::PrintFont(calculation::PrintedLine::Text);
    font.setPointSizeF(9);
    return font;
}

} // namespace

frmRelatorio::frmRelatorio(QWidget *parent)
    : QWidget(parent)
{
    createControls();
    createMenus();
}

frmRelatorio::~frmRelatorio() = default;

void frmRelatorio::createControls()
{
    const calculation::ReportHeader labels = calculation::ReportLabels();
    const QFont fixed = FixedFont();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picTodos = new QWidget(this);
    picTodos->setFixedSize(Pixels(8745), Pixels(4740));
    // At the top-left corner in any window size: the controls keep their design size.
    layout->addWidget(picTodos, 0, Qt::AlignLeft | Qt::AlignTop);

    auto makeLabel = [&](const QString &text, int top) {
        auto *label = new QLabel(text, picTodos);
        label->setFont(fixed);
        label->setGeometry(Pixels(30), Pixels(top), Pixels(1995), Pixels(285));
        return label;
    };
    auto makeBox = [&](const QString &text, int top) {
        auto *edit = new QLineEdit(text, picTodos);
        edit->setFont(fixed);
        edit->setGeometry(Pixels(2130), Pixels(top), Pixels(6435), Pixels(330));
        return edit;
    };
    lblData = makeLabel(labels.dateLabel, 90);
    txtData = makeBox(QStringLiteral("Abrindo"), 60);
    lblOS = makeLabel(labels.serviceOrderLabel, 480);
    txtOS = makeBox(QString(), 450);
    lblCliente = makeLabel(labels.clientLabel, 870);
    txtCliente = makeBox(QString(), 840);
    for (QLineEdit *edit : {txtData, txtOS, txtCliente})
        edit->installEventFilter(this);

    cmdAgora = new QPushButton(QStringLiteral("..."), picTodos);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    arial.setBold(true);
    cmdAgora->setFont(arial);
    cmdAgora->setGeometry(Pixels(8250), Pixels(75), Pixels(315), Pixels(300));
    connect(cmdAgora, &QPushButton::clicked, this, &frmRelatorio::cmdAgora_Click);

    lstRelatorio = new QListWidget(picTodos);
    lstRelatorio->setFont(fixed);
    // The design width, or more where the fixed-pitch font needs it for a whole line.
    const int listWidth =
        qMax(Pixels(8715), QFontMetrics(fixed).horizontalAdvance(QString(80, QLatin1Char('M')))
                               + 2 * lstRelatorio->frameWidth()
                               + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    lstRelatorio->setGeometry(0, Pixels(1515), listWidth, Pixels(3180));
    picTodos->setFixedSize(listWidth + Pixels(30), Pixels(4740));

    auto *shpMenu = new QFrame(picTodos);
    shpMenu->setFrameShape(QFrame::Box);
    shpMenu->setGeometry(0, Pixels(1260), listWidth, Pixels(285));
    lblMenu = new QLabel(calculation::ColumnHeader(), picTodos);
    lblMenu->setFont(fixed);
    lblMenu->setGeometry(Pixels(30), Pixels(1275), listWidth - Pixels(30), Pixels(255));
}

void frmRelatorio::createMenus()
{
    BuildMenuBar(this, {.openCaption = "&Abrir...",
                        .close = [this] { mnuArquivoFechar_Click(); },
                        .saveAll = true,
                        .exportReport = [this] { mnuArquivoExportarRelatorio_Click(); },
                        .print = [this] { mnuArquivoImprimir_Click(); },
                        .captions = {.reportsFolder = "&Relatórios...",
                                     .options = "&Opções...",
                                     .tips = "Exibir &dicas..."}});
    mnuArquivoSalvarTodos =
        ownMenuBar->findChild<QAction *>(QStringLiteral("mnuArquivoSalvarTodos"));
}

QString frmRelatorio::Caption() const
{
    return windowTitle();
}

void frmRelatorio::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QWidget *frmRelatorio::mdiFrame()
{
    return MdiFrame(this);
}

void frmRelatorio::Show()
{
    show();
    QWidget *container = mdiFrame();
    container->show();
    ZOrder();
    // Its left and top edges, where the header labels are, in view.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(container))
        ShowTopLeftCorner(sub);
}

void frmRelatorio::ZOrder()
{
    QWidget *container = mdiFrame();
    container->raise();
    container->activateWindow();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(container); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

void frmRelatorio::Unload()
{
    unloading = true;
    Form_Deactivate();
    QWidget *container = mdiFrame();
    container->hide();
    container->deleteLater();
}

bool frmRelatorio::eventFilter(QObject *watched, QEvent *event)
{
    // The menu's shortcuts come before the header boxes' own keys (Ctrl+A opens a case).
    if (MenuBeforeTextBox(ownMenuBar, watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmRelatorio::closeEvent(QCloseEvent *event)
{
    const ChildWindowHost *host = ChildWindowHost::Loaded();
    if (unloading || (host && host->IsClosing())) {
        Form_Deactivate();
        event->accept();
        return;
    }
    // The close box only hides the window: its data sheet stays for the next showing.
    event->ignore();
    mnuArquivoFechar_Click();
}

void frmRelatorio::mnuArquivoFechar_Click()
{
    // The main window hands the activation on to the next child.
    Form_Deactivate();
    mdiFrame()->hide();
}

void frmRelatorio::cmdAgora_Click()
{
    txtData->setText(calculation::DateTimeText(QDateTime::currentDateTime()));
    txtData->setFocus();
}

void frmRelatorio::SetBusy(bool busy)
{
    if (busy)
        busyState.Begin(this);
    else
        busyState.End();
}

calculation::ReportHeader frmRelatorio::Header() const
{
    return {lblData->text(), txtData->text(), lblOS->text(),
            txtOS->text(), lblCliente->text(), txtCliente->text()};
}

QStringList frmRelatorio::Items() const
{
    QStringList items;
    for (int i = 0; i < lstRelatorio->count(); ++i)
        items << lstRelatorio->item(i)->text();
    return items;
}

void frmRelatorio::mnuArquivoExportarRelatorio_Click()
{
    SetBusy(true);
    // A folder that cannot be made shows up as the file's write error below.
    QDir().mkpath(PathRelatorios());
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Exportar relatório");
    request.filter = QStringLiteral(
        "Documentos de texto (*.txt)|*.txt|Documentos de Word (*.doc)|*.doc");
    request.flags = platform::FileDialogFlags;
    request.initialDir = PathRelatorios();
    request.fileName = calculation::ExportFileName(txtCliente->text());
    const std::optional<QString> chosen = platform::ShowSave(request);
    Show();
    if (!chosen) {
        SetBusy(false);
        return;
    }
    const auto error = platform::WriteFileAtomically(
        *chosen,
        calculation::ExportedBytes(calculation::ExportedLines(Header(), Items())));
    if (error) {
        SetBusy(false);
        MostraErro(error->number, error->description);
        return;
    }
    platform::OpenExternal(*chosen);
    SetBusy(false);
}

void frmRelatorio::mnuArquivoImprimir_Click()
{
    int copies = 1;
    if (!ConfiguraImpressora(false, &copies))
        return;
    QPrinter &printer = platform::ProgramPrinter();
    printer.setCopyCount(copies);
    SetBusy(true);
    const QString error = calculation::PrintLines(
        printer, calculation::PrintLayout(Header(), lblMenu->text(), Items()));
    SetBusy(false);
    if (!error.isEmpty())
        MostraErro(ErrorPrinter, error);
}

void frmRelatorio::Atualiza()
{
    AtualizaMRU(this);
}

void frmRelatorio::Form_Activate()
{
    active = true;
    if (ChildWindowHost *host = ChildWindowHost::Loaded()) {
        host->EnableButton(QStringLiteral("Imprimir"), true);
        host->EnableButton(QStringLiteral("Exportar"), true);
    }
    CopyViewChecks();
    Atualiza();
}

void frmRelatorio::Form_Deactivate()
{
    if (!active)
        return;
    active = false;
    if (ChildWindowHost *host = ChildWindowHost::Loaded()) {
        host->EnableButton(QStringLiteral("Imprimir"), false);
        host->EnableButton(QStringLiteral("Exportar"), false);
    }
}
