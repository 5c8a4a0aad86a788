#include "frmCalculadora.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

using namespace calculator;
using platform::Pixels;

namespace {

// A picture control: shows its picture stretched over its whole area and takes no focus.
class PictureButton final : public QWidget
{
public:
    using QWidget::QWidget;
    void setPicture(const QPixmap &pixmap)
    {
        picture = pixmap;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), picture);
    }

private:
    QPixmap picture;
};

// A 36 x 29 button face in black, white and the greys 127, 191 and 223: raised for the
// normal look, sunken for the pressed one.
QPixmap ButtonFace(bool pressed)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    const QColor dark(127, 127, 127), face(191, 191, 191), light(223, 223, 223);
    QPixmap pixmap(36, 29);
    pixmap.fill(face);
    QPainter p(&pixmap);
    const int r = pixmap.width() - 1, b = pixmap.height() - 1;
    auto bevel = [&](int inset, const QColor &topLeft, const QColor &bottomRight) {
        p.setPen(topLeft);
        p.drawLine(inset, inset, r - inset - 1, inset);
        p.drawLine(inset, inset, inset, b - inset - 1);
        p.setPen(bottomRight);
        p.drawLine(inset, b - inset, r - inset, b - inset);
        p.drawLine(r - inset, inset, r - inset, b - inset);
    };
    if (pressed) {
        bevel(0, black, white);
        bevel(1, dark, light);
    } else {
        bevel(0, white, black);
        bevel(1, light, dark);
    }
    return pixmap;
}

QFont ArialFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSizeF(9.75);
    return font;
}

QPointer<frmCalculadora> instance;

} // namespace

frmCalculadora *frmCalculadora::Load()
{
    // A window that is closing (its deletion still pending) is not reused.
    if (!instance || instance->closing)
        instance = new frmCalculadora;
    return instance;
}

frmCalculadora *frmCalculadora::Instance()
{
    return instance;
}

frmCalculadora::frmCalculadora()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , engine(ProgramCalculator())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmCalculadora"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setFixedSize(Pixels(3105), Pixels(2550));
    setFocusPolicy(Qt::StrongFocus);
    looks.fill(Normal);
    imgBotao[Pressed] = ButtonFace(true);
    imgBotao[Normal] = ButtonFace(false);

    const QFont textFont = ArialFont();
    auto *lblFundoDigtal = new QLabel(this);
    lblFundoDigtal->setObjectName(QStringLiteral("lblFundoDigtal"));
    lblFundoDigtal->setGeometry(Pixels(75), Pixels(75), Pixels(2955), Pixels(375));
    lblFundoDigtal->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblFundoDigtal->setAutoFillBackground(true);
    QPalette whiteBackground = lblFundoDigtal->palette();
    whiteBackground.setColor(QPalette::Window, Qt::white);
    whiteBackground.setColor(QPalette::WindowText, Qt::black);
    lblFundoDigtal->setPalette(whiteBackground);

    Readout = new QLabel(this);
    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setGeometry(Pixels(165), Pixels(135), Pixels(2805), Pixels(240));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFont(textFont);
    QPalette blackText = Readout->palette();
    blackText.setColor(QPalette::WindowText, Qt::black);
    Readout->setPalette(blackText);

    // Buttons: grid position (column, row), captions and colours.
    struct ButtonPlace {
        Botao button;
        int column, row;
        const char *caption;
    };
    const ButtonPlace places[] = {
        {NumberButton(7), 0, 0, "7"},        {NumberButton(8), 1, 0, "8"},
        {NumberButton(9), 2, 0, "9"},        {CancelEntryButton, 3, 0, "CE"},
        {CancelButton, 4, 0, "C"},          {NumberButton(4), 0, 1, "4"},
        {NumberButton(5), 1, 1, "5"},        {NumberButton(6), 2, 1, "6"},
        {OperatorButton(OpMultiply), 3, 1, "*"}, {OperatorButton(OpDivide), 4, 1, "/"},
        {NumberButton(1), 0, 2, "1"},        {NumberButton(2), 1, 2, "2"},
        {NumberButton(3), 2, 2, "3"},        {OperatorButton(OpSubtract), 3, 2, "-"},
        {PercentButton, 4, 2, "%"},       {NumberButton(0), 0, 3, "0"},
        {DecimalButton, 2, 3, ","},          {OperatorButton(OpAdd), 3, 3, "+"},
        {OperatorButton(OpEquals), 4, 3, "="},
    };
    const int columnLefts[] = {75, 675, 1275, 1875, 2475};
    const int rowTops[] = {555, 1050, 1545, 2040};
    for (const ButtonPlace &p : places) {
        const bool isDigit = p.button < NumberButton0 + 10;
        int left = columnLefts[p.column];
        if (p.button == CancelButton)
            left = 2490;
        const int buttonWidth = p.button == NumberButton(0) ? 1140 : 540;
        auto *pictureButton = new PictureButton(this);
        pictureButton->setGeometry(Pixels(left), Pixels(rowTops[p.row]), Pixels(buttonWidth),
                                   Pixels(435));
        pictureButton->setPicture(imgBotao[Normal]);
        pictureButton->installEventFilter(this);
        buttons[p.button] = pictureButton;

        auto *label = new QLabel(QString::fromUtf8(p.caption), this);
        label->setFont(textFont);
        QPalette colours = label->palette();
        const bool blue = isDigit || p.button == DecimalButton;
        colours.setColor(QPalette::WindowText, blue ? QColor(0, 0, 255) : QColor(255, 0, 0));
        label->setPalette(colours);
        label->installEventFilter(this);
        captions[p.button] = label;
    }
    auto setNames = [this](Botao b, const QString &buttonName, const QString &labelName) {
        buttons[b]->setObjectName(buttonName);
        captions[b]->setObjectName(labelName);
    };
    for (int i = 0; i < 10; ++i)
        setNames(NumberButton(i), QStringLiteral("Number_%1").arg(i),
                 QStringLiteral("lblNumber_%1").arg(i));
    for (int i = 0; i <= OpEquals; ++i)
        setNames(OperatorButton(i), QStringLiteral("cmdOperador_%1").arg(i),
                 QStringLiteral("lblOperator_%1").arg(i));
    setNames(DecimalButton, QStringLiteral("cmdDecimal"), QStringLiteral("lblDecimal"));
    setNames(PercentButton, QStringLiteral("cmdPercent"), QStringLiteral("lblPercent"));
    setNames(CancelButton, QStringLiteral("cmdCancel"), QStringLiteral("lblCancel"));
    setNames(CancelEntryButton, QStringLiteral("cmdCancelEntry"),
             QStringLiteral("lblCancelEntry"));
    for (int b = 0; b < ButtonCount; ++b) {
        captions[b]->adjustSize();
        captions[b]->move(buttons[b]->geometry().center() - captions[b]->rect().center());
        captions[b]->raise();
    }

    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &frmCalculadora::ActiveWindowChanged);

    // Form_Load: the load reset.
    engine.Load(this);
}

frmCalculadora::~frmCalculadora()
{
    Unload();
}

void frmCalculadora::Unload()
{
    // Form_Unload: the target is forgotten; the engine keeps its operands.
    FormAlvo = nullptr;
    engine.Unload(this);
}

void frmCalculadora::Cola(const QString &Texto)
{
    engine.Cola(Texto);
}

void frmCalculadora::Inicia(QWidget *Formulario)
{
    FormAlvo = Formulario;
    // Float above the target's window (and go with it), at the position the caller set.
    if (Formulario && !parentWidget()) {
        const QPoint position = pos();
        setParent(Formulario->window(), windowFlags());
        move(position);
    }
    show();
    QCoreApplication::processEvents();
    if (closing)
        return;
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void frmCalculadora::ShowReadout(const QString &text)
{
    Readout->setText(text);
}

void frmCalculadora::ShowDecimal(const QString &separator)
{
    QLabel *lblDecimal = captions[DecimalButton];
    lblDecimal->setText(separator);
    lblDecimal->adjustSize();
    lblDecimal->move(buttons[DecimalButton]->geometry().center() - lblDecimal->rect().center());
}

void frmCalculadora::DrawButton(Botao botao, EstadoBotao estado)
{
    looks[botao] = estado;
    static_cast<PictureButton *>(buttons[botao])->setPicture(imgBotao[estado]);
}

void frmCalculadora::WriteResult(const QString &text)
{
    // The control that has the focus in the target window takes the text as its value, which
    // runs its change handling; anything else (no target, no such control) is ignored.
    if (!FormAlvo)
        return;
    if (auto *field = qobject_cast<QLineEdit *>(FormAlvo->focusWidget())) {
        field->setText(text);
        Q_EMIT resultWritten(field);
    }
}

void frmCalculadora::Close()
{
    if (closing)
        return;
    closing = true;
    close();
}

void frmCalculadora::closeEvent(QCloseEvent *event)
{
    closing = true;
    Unload();
    event->accept();
}

bool frmCalculadora::Run(Botao button)
{
    running = true;
    activationLent = false;
    const bool closed = engine.Press(button);
    running = false;
    if (closed || closing)
        return true;
    // A message of the calculator's own had the activation. As it closed, the window manager
    // handed the activation to another window of the program (openbox gives none to a tool
    // window), or will in a moment: the calculator asks for it back, and a hand-over still to
    // come (no window of the program active yet, or still the closed box) does not close it.
    if (activationLent) {
        QWindow *active = QGuiApplication::focusWindow();
        if (!active || !active->isVisible())
            handOver.setRemainingTime(HandOverMs);
        if (active != windowHandle())
            TakeActivation();
    }
    return false;
}

void frmCalculadora::TakeActivation()
{
    raise();
    activateWindow();
}

bool frmCalculadora::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    // A caption label forwards its mouse events to the button under it.
    int index = -1;
    for (int b = 0; b < ButtonCount; ++b) {
        if (watched == buttons[b] || watched == captions[b])
            index = b;
    }
    if (index < 0 || closing)
        return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseButtonRelease) {
        engine.Draw(Botao(index), Normal); // MouseUp
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->rect().contains(mouse->position().toPoint()))
            Run(Botao(index)); // Click
    } else {
        engine.Draw(Botao(index), Pressed); // MouseDown
    }
    return true;
}

int frmCalculadora::KeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    default:
        break;
    }
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            return 0;
        }
    }
    // Shift turns a main-keyboard digit into a symbol; the key itself is still the digit.
    // On X11 and Wayland the keys of the digit row have the scan codes 10 ("1") to 19 ("0").
    if (modifiers.testFlag(Qt::ShiftModifier) && scanCode >= 10 && scanCode <= 19)
        return 48 + int(scanCode - 9) % 10;
    return 0;
}

void frmCalculadora::keyPressEvent(QKeyEvent *event)
{
    // Form_KeyDown: the key's button shows the pressed look, again while the key repeats.
    const auto button = ButtonOfKey(
        KeyCode(event->key(), event->modifiers(), event->nativeScanCode()));
    if (!button || closing) {
        QWidget::keyPressEvent(event);
        return;
    }
    engine.Draw(*button, Pressed);
    keysDown.set(*button);
    event->accept();
}

void frmCalculadora::keyReleaseEvent(QKeyEvent *event)
{
    // Form_KeyUp: the action once, when the key is really released, then the normal look. A
    // key that went down in another window (the Enter that answered a message) does nothing.
    const auto button = ButtonOfKey(
        KeyCode(event->key(), event->modifiers(), event->nativeScanCode()));
    if (!button || closing || !keysDown.test(*button)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    keysDown.reset(*button);
    if (!Run(*button))
        engine.Draw(*button, Normal);
}

void frmCalculadora::ActiveWindowChanged(QWindow *focusWindow)
{
    // The window system's focus window is the active window of the program. A tool window
    // may count as active together with its parent for QWidget::isActiveWindow(), so the
    // calculator watches the focus window itself. Another program taking the activation
    // (no focus window of ours) leaves the calculator open.
    if (focusWindow == nullptr)
        return;
    if (focusWindow == windowHandle()) {
        wasActivated = true;
    } else if (running) {
        activationLent = true; // to a message of the key action's own
    } else if (!handOver.hasExpired()) {
        // The window manager's hand-over after a message, which may come after Qt reported
        // the calculator active on its own request: passed over once, the activation asked
        // back.
        handOver = QDeadlineTimer();
        TakeActivation();
    } else {
        Form_Deactivate();
    }
}

void frmCalculadora::Form_Deactivate()
{
    // Another window of the program took the activation: close without a result.
    if (!wasActivated || closing)
        return;
    Close();
}
