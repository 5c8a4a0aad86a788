#include "frame/windows/ChildWindow.h"

#include <QAction>
#include <QObject>

void ChildWindow::SetViewCheck(const QString &name, bool checked)
{
    auto *object = dynamic_cast<QObject *>(this);
    if (!object)
        return;
    if (auto *action = object->findChild<QAction *>(name); action && action->isCheckable())
        action->setChecked(checked);
}
