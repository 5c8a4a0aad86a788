#include "frame/windows/modBaseWindows.h"

#include "frame/modBase.h"
#include "frame/windows/ChildWindowHost.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {

// The screen's pointer: the hourglass, or the default shape (any hourglass cleared).
void SetHourglass(bool hourglass)
{
    if (hourglass) {
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// A menu item of the window itself, by name: the items of windows inside it (the main
// window's children have recent-files items of their own) do not count.
QAction *OwnItem(QWidget *window, const QString &name)
{
    const QList<QAction *> items = window->findChildren<QAction *>(name);
    for (QAction *item : items) {
        QObject *owner = item->parent();
        while (owner && owner != window && !qobject_cast<QMdiSubWindow *>(owner))
            owner = owner->parent();
        if (owner == window)
            return item;
    }
    return nullptr;
}

} // namespace

void AtualizaMRU(QWidget *window)
{
    if (!window)
        return;
    bool firstShown = false;
    for (int n = 1; n <= 4; ++n) {
        QAction *item = OwnItem(window, QStringLiteral("mnuArquivoMRU%1").arg(n));
        if (!item)
            continue;
        const QString &path = ListaMRU()[n - 1];
        item->setText(QStringLiteral("&%1 ").arg(n) + ShortenPath(path));
        item->setVisible(!path.isEmpty());
        if (n == 1)
            firstShown = item->isVisible();
    }
    if (QAction *emptyItem = OwnItem(window, QStringLiteral("mnuArquivoMRUVazio")))
        emptyItem->setVisible(!firstShown);
}

void HabilitaMenu(bool estado)
{
    QApplication::processEvents();
    SetHourglass(!estado);
    if (ChildWindowHost *host = ChildWindowHost::Loaded())
        host->EnableFrame(estado);
    QApplication::processEvents();
}

void SelecionaTexto(QLineEdit *textBox)
{
    if (textBox)
        textBox->setSelection(0, int(textBox->text().size()));
}

void RestoreDefaultPointer()
{
    SetHourglass(false);
}
