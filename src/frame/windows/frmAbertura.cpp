#include "frame/windows/frmAbertura.h"

#include "platform/AppInfo.h"
#include "platform/Twips.h"

#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

using platform::Pixels;

frmAbertura::frmAbertura(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbertura"));
    setFixedSize(427, 283);
    setModal(true);

    auto makeLabel = [this](const QString &text, const QString &family, int points, bool bold,
                            QColor color) {
        auto *label = new QLabel(text, this);
        QFont labelFont(family, points);
        labelFont.setBold(bold);
        label->setFont(labelFont);
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::WindowText, color);
        label->setPalette(labelPalette);
        return label;
    };

    // Form_Load: the captions, then the timer.
    const QString title = platform::AppTitle;
    lblProductName[1] = makeLabel(title, QStringLiteral("Tahoma"), 22, true, QColor(0, 0, 64));
    lblProductName[0] = makeLabel(title, QStringLiteral("Tahoma"), 22, true, Qt::white);
    lblProductName[0]->move(24, 150);
    lblProductName[1]->move(lblProductName[0]->pos()
                            + QPoint(Pixels(30), Pixels(30)));
    lblProductName[0]->raise();
    lblVersion = makeLabel(QStringLiteral("Versão %1.%2.%3")
                               .arg(platform::AppMajor)
                               .arg(platform::AppMinor)
                               .arg(platform::AppRevision),
                           QStringLiteral("Arial"), 10, true, Qt::white);
    lblVersion->move(28, 196);
    lblPlatform = makeLabel(QStringLiteral("for Windows 9X/ME/NT/2000 e XP"),
                            QStringLiteral("Arial"), 8, false, QColor(220, 230, 245));
    lblPlatform->move(28, 250);
    for (QLabel *label : {lblProductName[0], lblProductName[1], lblVersion, lblPlatform})
        label->adjustSize();

    tmrLogin = new QTimer(this);
    tmrLogin->setInterval(2000);
    connect(tmrLogin, &QTimer::timeout, this, &frmAbertura::tmrLogin_Timer);
    tmrLogin->start();
}

void frmAbertura::ShowUntilTick()
{
    // QDialog::exec() would lose a tick handled before its loop runs and never return.
    if (!tmrLogin->isActive())
        return; // the tick has come and gone: nothing left to show
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show(); // modal (setModal): the other windows take no input meanwhile
    if (tmrLogin->isActive()) // else the tick came while it was shown, and closed it
        loop.exec(QEventLoop::DialogExec);
}

void frmAbertura::tmrLogin_Timer()
{
    tmrLogin->stop();
    done(QDialog::Accepted);
}

void frmAbertura::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/abertura.png")));
    // Shape1(0) and Shape1(1): two frames, the second one pixel right of and below the first.
    const QRect border = rect().adjusted(0, 0, -2, -2);
    painter.setPen(QColor(0, 0, 64));
    painter.drawRect(border.translated(Pixels(15), Pixels(15)));
    painter.setPen(Qt::white);
    painter.drawRect(border);
}
