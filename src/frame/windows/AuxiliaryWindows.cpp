#include "frame/windows/AuxiliaryWindows.h"

#include "frame/windows/ChildWindowHost.h"
#include "frame/windows/frmDica.h"
#include "frame/windows/frmOpcao.h"
#include "frame/windows/frmSobre.h"
#include "frame/windows/frmTabela.h"

#include <QMdiSubWindow>

namespace {

// Whether the frame shows bar i (frame::OptionBar order).
bool BarShown(const ChildWindowHost &host, int i)
{
    switch (i) {
    case frame::OptionStandardBar:
        return host.StandardBarVisible();
    case frame::OptionCalculationBar:
        return host.CalculationBarVisible();
    case frame::OptionLabels:
        return host.LabelsVisible();
    default:
        return host.StatusBarVisible();
    }
}

ChildWindowHost::Command BarToggle(int i)
{
    switch (i) {
    case frame::OptionStandardBar:
        return ChildWindowHost::ToggleStandardBar;
    case frame::OptionCalculationBar:
        return ChildWindowHost::ToggleCalculationBar;
    case frame::OptionLabels:
        return ChildWindowHost::ToggleLabels;
    default:
        return ChildWindowHost::ToggleStatusBar;
    }
}

} // namespace

void ShowOptions(ChildWindowHost &host, QWidget *owner)
{
    frmOpcao::Bars bars{
        [&host](int i) { return BarShown(host, i); },
        [&host](int i) { host.RunCommand(BarToggle(i)); },
    };
    frmOpcao dialog(std::move(bars), owner);
    dialog.exec();
}

void ShowSteamTable(ChildWindowHost &host, int index)
{
    auto *table = new frmTabela;
    QMdiSubWindow *sub = host.AddChild(table);
    table->TabelaInicia(index);
    // The area sized the window by its design size; while another child is maximised it
    // opens maximised instead, as the area opens it.
    host.ActivateChild(sub);
}

void ShowTipOfTheDay(QMdiArea *area)
{
    frmDica::ShowIn(area);
}

void ShowAbout(QWidget *owner)
{
    frmSobre about(owner);
    about.exec();
}
