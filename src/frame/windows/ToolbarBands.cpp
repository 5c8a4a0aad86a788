#include "frame/windows/ToolbarBands.h"

#include "platform/Twips.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <algorithm>

using platform::Pixels;
using platform::Twips;

namespace {

// Pops up a menu for a right click on any widget it watches. It watches the bars and every
// widget in them: a disabled toolbar button keeps the click from its bar, but the button's
// event filters still see it.
class BarContextMenu : public QObject
{
public:
    BarContextMenu(QMenu *popup, QObject *parent) : QObject(parent), menu(popup) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }

private:
    QMenu *menu;
};

// The cool bar's layout: the shown bars at their band sizes, wrapped into rows as the bar's
// width asks (frame::ArrangeBands), the bar as high as its rows. The bar is never wider than
// its widest band needs: the others go below it, so the bands never widen the main window.
class BandLayout : public QLayout
{
public:
    using QLayout::QLayout;
    ~BandLayout() override
    {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem *item) override { items.append(item); }
    int count() const override { return int(items.size()); }
    QLayoutItem *itemAt(int index) const override { return items.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        return index >= 0 && index < items.size() ? items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QMargins margins = contentsMargins();
        int bottom = 0;
        for (const QRect &place : Arrange(width - margins.left() - margins.right()))
            bottom = std::max(bottom, place.bottom() + 1);
        return bottom + margins.top() + margins.bottom();
    }
    // As narrow as the widest band, one row high.
    QSize minimumSize() const override
    {
        QSize size(0, 0);
        for (const QLayoutItem *item : Shown())
            size = size.expandedTo(item->sizeHint());
        return size.grownBy(contentsMargins());
    }
    // Every band side by side.
    QSize sizeHint() const override
    {
        const QList<QLayoutItem *> shown = Shown();
        QSize size(0, 0);
        for (const QLayoutItem *item : shown)
            size = QSize(size.width() + item->sizeHint().width(),
                         std::max(size.height(), item->sizeHint().height()));
        if (!shown.isEmpty())
            size.rwidth() += spacing() * int(shown.size() - 1);
        return size.grownBy(contentsMargins());
    }
    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        const QRect inside = rect.marginsRemoved(contentsMargins());
        const QList<QLayoutItem *> shown = Shown();
        const QList<QRect> places = Arrange(inside.width());
        for (qsizetype i = 0; i < shown.size(); ++i)
            shown[i]->setGeometry(places[i].translated(inside.topLeft()));
    }

private:
    QList<QLayoutItem *> Shown() const
    {
        QList<QLayoutItem *> shown;
        for (QLayoutItem *item : items) {
            if (!item->isEmpty())
                shown.append(item);
        }
        return shown;
    }
    QList<QRect> Arrange(int width) const
    {
        QList<QSize> sizes;
        for (const QLayoutItem *item : Shown())
            sizes.append(item->sizeHint());
        return frame::ArrangeBands(sizes, width, spacing());
    }

    QList<QLayoutItem *> items;
};

} // namespace

ToolbarBands::ToolbarBands(QWidget *parent,
                           std::function<void(const QString &key, bool standard)> clicked)
{
    cobBarra = new QWidget(parent);
    cobBarra->setObjectName(QStringLiteral("cobBarra"));
    auto *layout = new BandLayout(cobBarra);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    tbPadrao = new QToolBar(QStringLiteral("tbPadrao"), cobBarra);
    tbCalculo = new QToolBar(QStringLiteral("tbCalculo"), cobBarra);
    for (QToolBar *bar : {tbPadrao, tbCalculo}) {
        bar->setObjectName(bar->windowTitle());
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // As high as its buttons: two rows come as near the cool bar's designed height (1170
        // twips) as the buttons allow.
        bar->layout()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
    }
    addButtons(clicked);
}

void ToolbarBands::addButtons(const std::function<void(const QString &, bool)> &clicked)
{
    struct ButtonRow {
        QToolBar *bar;
        const char *key;
        const char *tip;
        const char *themeIcon;
        QStyle::StandardPixmap styleIcon;
        bool enabled;
        bool separatorBefore;
    };
    const ButtonRow buttons[] = {
        {tbPadrao, "Novo", "Novo calculo", "document-new", QStyle::SP_FileIcon, true, false},
        {tbPadrao, "Abrir", "Abrir calculo", "document-open", QStyle::SP_DialogOpenButton, true,
         false},
        {tbPadrao, "Salvar", "Salvar calculo", "document-save", QStyle::SP_DialogSaveButton,
         false, false},
        {tbPadrao, "Sair", "Sair do Caluculo de Quirasol", "application-exit",
         QStyle::SP_DialogCloseButton, true, true},
        {tbCalculo, "Calcular", "Calcular", "system-run", QStyle::SP_MediaPlay, false, false},
        {tbCalculo, "Calculadora", "Exibir a calculadora", "accessories-calculator",
         QStyle::SP_ComputerIcon, false, false},
        {tbCalculo, "Imprimir", "Imprimir relatório", "document-print",
         QStyle::SP_FileDialogDetailedView, false, true},
        {tbCalculo, "Exportar", "Exportar relatório", "document-send",
         QStyle::SP_ArrowRight, false, false},
    };
    for (const ButtonRow &row : buttons) {
        if (row.separatorBefore)
            row.bar->addSeparator();
        const QString key = QString::fromUtf8(row.key);
        // The desktop theme's icon, else the style's.
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(row.themeIcon),
                                            cobBarra->style()->standardIcon(row.styleIcon));
        QAction *action = row.bar->addAction(icon, key);
        action->setObjectName(key);
        action->setData(key); // the tag keeps the caption while labels are hidden
        action->setToolTip(QString::fromUtf8(row.tip));
        action->setEnabled(row.enabled);
        const bool standard = row.bar == tbPadrao;
        QObject::connect(action, &QAction::triggered, cobBarra,
                         [clicked, key, standard] { clicked(key, standard); });
    }
}

QAction *ToolbarBands::button(const QString &key) const
{
    for (QToolBar *bar : {tbPadrao, tbCalculo}) {
        const QList<QAction *> actions = bar->actions();
        for (QAction *action : actions) {
            if (!action->isSeparator() && action->objectName() == key)
                return action;
        }
    }
    return nullptr;
}

void ToolbarBands::setContextMenu(QMenu *menu)
{
    auto *popupFilter = new BarContextMenu(menu, cobBarra);
    cobBarra->installEventFilter(popupFilter);
    for (QWidget *widget : cobBarra->findChildren<QWidget *>())
        widget->installEventFilter(popupFilter);
}

void ToolbarBands::toggle(QToolBar *bar)
{
    QToolBar *other = bar == tbPadrao ? tbCalculo : tbPadrao;
    if (!cobBarra->isHidden() && other->isHidden())
        cobBarra->hide();
    else if (cobBarra->isHidden())
        cobBarra->show();
    bar->setVisible(bar->isHidden());
}

void ToolbarBands::showLabels(bool labels)
{
    for (QToolBar *bar : {tbPadrao, tbCalculo}) {
        const QList<QAction *> actions = bar->actions();
        for (QAction *action : actions) {
            if (!action->isSeparator())
                action->setText(labels ? action->data().toString() : QString());
        }
        // Without captions the buttons keep no room for them.
        bar->setToolButtonStyle(labels ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
}

void ToolbarBands::fit(bool labels)
{
    for (QToolBar *bar : {tbPadrao, tbCalculo})
        bar->adjustSize();
    bandSizes = frame::AjustaBandas(bandSizes, labels, Twips(tbPadrao->sizeHint().width()),
                                    Twips(tbPadrao->sizeHint().height()),
                                    Twips(tbCalculo->sizeHint().width()));
    apply();
}

void ToolbarBands::apply()
{
    const std::pair<QToolBar *, frame::Band> barBands[] = {{tbPadrao, bandSizes.standard},
                                                           {tbCalculo, bandSizes.calculation}};
    for (const auto &[bar, band] : barBands) {
        // A band never hides its own buttons behind the toolbar's extension arrow.
        bar->setMinimumWidth(std::max(Pixels(band.minWidth), bar->sizeHint().width()));
        bar->setMinimumHeight(Pixels(band.minHeight));
    }
}
