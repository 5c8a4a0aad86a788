#include "calculation/windows/AbreJanela.h"

#include "calculation/GridRules.h"
#include "calculation/windows/frmCalcQuirasol.h"
#include "frame/modBase.h"
#include "frame/windows/ChildWindowHost.h"
#include "frame/windows/MdiArrangement.h"
#include "platform/Interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>

void AbreJanela(bool abrir, QString &arquivo)
{
    QCoreApplication::processEvents();
    ChildWindowHost *host = ChildWindowHost::Loaded();
    if (!host)
        return;
    if (abrir) {
        if (!QFileInfo(PathSaves()).isDir())
            QDir().mkpath(PathSaves());
        if (arquivo.isEmpty()) {
            const auto chosen = platform::ShowOpen(frmCalcQuirasol::OpenRequest());
            if (!chosen)
                return;
            arquivo = *chosen;
        }
        if (!QFileInfo(arquivo).isFile()) {
            platform::MsgBox(QStringLiteral("Arquivo não encontrado"), platform::vbExclamation,
                             arquivo);
            return;
        }
    }

    auto *window = new frmCalcQuirasol;
    QMdiSubWindow *subWindow = host->AddChild(window);
    if (abrir) {
        window->QuraOpen(arquivo);
    } else {
        ++ContadorCalculos();
        window->setCaption(calculation::NewCaseTitle(int(ContadorCalculos())));
    }
    PlaceAtTopLeft(subWindow);
    host->ActivateChild(subWindow);
    window->setFocus();
    host->Atualiza();
}
