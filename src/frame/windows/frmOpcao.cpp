#include "frame/windows/frmOpcao.h"

#include "platform/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

using platform::PixelsRect;

namespace {

struct CheckBoxRow
{
    int index;
    bool inView; // in "Exibir", else in "Geral"
    const char *caption;
    QRect place;
};

const CheckBoxRow CheckBoxes[] = {
    {0, true, "Barra de Ferramentas Botões Padrão", PixelsRect(120, 300, 4635, 195)},
    {1, true, "Barra de Ferramentas de Cálculo", PixelsRect(120, 600, 4635, 195)},
    {2, true, "Nome dos botões das Barras de Ferramentas", PixelsRect(240, 900, 4635, 195)},
    {3, true, "Barra de Status", PixelsRect(120, 1200, 4635, 195)},
    {4, false, "Verificar se os arqivos '.qzv' estão associados a este programa",
     PixelsRect(120, 300, 4755, 195)},
    {5, true, "&Mostrar dicas ao iniciar", PixelsRect(120, 1470, 2055, 255)},
};

QPushButton *NewButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmOpcao::frmOpcao(Bars mainWindowBars, QWidget *parent)
    : QDialog(parent), bars(std::move(mainWindowBars))
{
    setObjectName(QStringLiteral("frmOpcao"));
    setWindowTitle(QStringLiteral("Opções"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(platform::Pixels(5160), platform::Pixels(3300));
    // The layout is drawn for a small dialog font.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    fraExibir = new QGroupBox(QStringLiteral("Exibir"), this);
    fraExibir->setGeometry(PixelsRect(120, 60, 4905, 1815));
    fraGeral = new QGroupBox(QStringLiteral("Geral"), this);
    fraGeral->setGeometry(PixelsRect(120, 2070, 4905, 645));

    for (const CheckBoxRow &row : CheckBoxes) {
        auto *box = new QCheckBox(QString::fromUtf8(row.caption),
                                  row.inView ? fraExibir : fraGeral);
        box->setObjectName(QStringLiteral("chkOpcao%1").arg(row.index));
        QRect place = row.place;
        place.setHeight(std::max(place.height(), box->sizeHint().height()));
        place.setWidth(std::max(place.width(), box->sizeHint().width()));
        box->setGeometry(place);
        chkOpcao[size_t(row.index)] = box;
        connect(box, &QCheckBox::toggled, this, &frmOpcao::chkOpcao_Click);
    }

    cmdOK = NewButton(this, "cmdOK", QStringLiteral("&OK"), PixelsRect(1500, 2835, 1095, 375));
    cmdCancel = NewButton(this, "cmdCancel", QStringLiteral("Cancela&r"),
                          PixelsRect(2730, 2835, 1095, 375));
    cmdApply = NewButton(this, "cmdApply", QStringLiteral("&Aplicar"),
                         PixelsRect(3930, 2835, 1095, 375));
    cmdApply->setEnabled(false);

    // Our fonts run wider than the ones the layout was drawn for: widen the dialog so that no
    // box is cut off.
    int overflow = 0;
    for (QCheckBox *box : chkOpcao) {
        const QWidget *group = box->parentWidget();
        overflow = std::max(overflow, box->geometry().right() + 8 - group->width());
    }
    if (overflow > 0) {
        setFixedWidth(width() + overflow);
        for (QGroupBox *group : {fraExibir, fraGeral})
            group->resize(group->width() + overflow, group->height());
        for (QPushButton *button : {cmdOK, cmdCancel, cmdApply})
            button->move(button->x() + overflow, button->y());
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmOpcao::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOpcao::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmOpcao::cmdApply_Click);

    QWidget *tabOrder[] = {chkOpcao[0], chkOpcao[1], chkOpcao[2], chkOpcao[3], chkOpcao[4],
                           cmdOK,       cmdCancel,   cmdApply,    chkOpcao[5]};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    Form_Load();
}

void frmOpcao::Form_Load()
{
    state.BeginLoad();
    std::array<bool, frame::BarCount> shown{};
    for (int i = 0; i < frame::BarCount; ++i)
        shown[size_t(i)] = !bars.isShown || bars.isShown(i);
    const auto checked = frame::ReadOptions(shown);
    for (int i = 0; i < frame::OptionCount; ++i)
        chkOpcao[size_t(i)]->setChecked(checked[size_t(i)]);
    state.EndLoad();
    chkOpcao[0]->setFocus();
}

void frmOpcao::chkOpcao_Click()
{
    if (state.OpcaoAlterada())
        cmdApply->setEnabled(true);
}

void frmOpcao::cmdApply_Click()
{
    std::array<bool, frame::OptionCount> checked{};
    for (int i = 0; i < frame::OptionCount; ++i)
        checked[size_t(i)] = chkOpcao[size_t(i)]->isChecked();
    frame::WriteOptions(checked);
    // The dialog does what it shows: the main window's bars follow the four view boxes.
    if (bars.isShown && bars.toggle) {
        for (int i = 0; i < frame::BarCount; ++i) {
            if (bars.isShown(i) != checked[size_t(i)])
                bars.toggle(i);
        }
    }
    cmdCancel->setText(QStringLiteral("Fecha&r"));
    cmdApply->setEnabled(false);
}

void frmOpcao::cmdOK_Click()
{
    if (state.Changed())
        cmdApply_Click();
    accept();
}

void frmOpcao::cmdCancel_Click()
{
    reject();
}
