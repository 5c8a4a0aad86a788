#pragma once
// The desk calculator window: a fixed-size tool window with a one-line readout and picture
// buttons, each carrying a caption label. Mouse presses on a button or its caption and a
// small keyboard map feed the engine (calculator/CalculatorEngine.h); "=" writes the readout into
// the control that has the focus in the window that opened the calculator (resultWritten) and
// closes it.
// The calculator also closes, writing nothing, as soon as it stops being the active window;
// after a message of its own (division by zero, a result that is no finite number) it takes
// the activation back and stays open.
//
// Opening it from a value field:
//     frmCalculadora *calc = frmCalculadora::Load(); // load reset
//     if (!field->text().isEmpty())
//         calc->Cola(field->text());                    // the field's text as first entry
//     platform::PlaceFrame(calc, rule);                 // beside the field, by its frame
//     calc->Inicia(fieldWindow);                        // shown, the target remembered

#include "calculator/CalculatorEngine.h"

#include <QDeadlineTimer>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <bitset>

class QLabel;
class QLineEdit;
class QWindow;

class frmCalculadora final : public QWidget, private calculator::CalculatorWindow
{
    Q_OBJECT

public:
    ~frmCalculadora() override;

    // Loads the one calculator window of the run (its load resets the keys' state); when it
    // is loaded already, that window is returned as it is.
    static frmCalculadora *Load();
    // The loaded window, or nullptr.
    static frmCalculadora *Instance();

    // Types a text into the calculator as its first entry.
    void Cola(const QString &Texto);
    // Remembers the target window (its focused control receives the result), shows the
    // calculator modeless and gives it the keyboard.
    void Inicia(QWidget *Formulario);

    // The Windows-style key code of a Qt key event (48-57 digits, 96-105 keypad digits,
    // 106-111 keypad operators and decimal, 13 Enter), 0 for keys the calculator ignores.
    static int KeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0);

    // Controls, for the window's own use and for tests.
    QLabel *Readout = nullptr;
    QWidget *button(calculator::Botao which) const { return buttons[which]; }
    QLabel *caption(calculator::Botao which) const { return captions[which]; }
    calculator::EstadoBotao look(calculator::Botao which) const { return looks[which]; }

Q_SIGNALS:
    // "=" wrote the readout into this control of the target window.
    void resultWritten(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmCalculadora();

    // The engine's side of the window.
    void ShowReadout(const QString &text) override;
    void ShowDecimal(const QString &separator) override;
    void DrawButton(calculator::Botao botao, calculator::EstadoBotao estado) override;
    void WriteResult(const QString &text) override;
    void Close() override;

    void ActiveWindowChanged(QWindow *focusWindow);
    void Form_Deactivate();
    // Runs one key action; returns true when it closed the window.
    bool Run(calculator::Botao button);
    void TakeActivation();
    void Unload();

    calculator::CalculatorEngine &engine;
    QPointer<QWidget> FormAlvo;
    std::array<QWidget *, calculator::ButtonCount> buttons{};
    std::array<QLabel *, calculator::ButtonCount> captions{};
    std::array<calculator::EstadoBotao, calculator::ButtonCount> looks{};
    std::bitset<calculator::ButtonCount> keysDown; // the buttons whose keys went down here
    std::array<QPixmap, 3> imgBotao; // 0 pressed face, 2 normal face
    bool wasActivated = false;
    bool running = false;
    bool activationLent = false; // another window was active during the key action
    // Until it expires, the window manager's hand-over of the activation after a message of the
    // calculator's own may still come (once): it does not close the calculator.
    QDeadlineTimer handOver;
    static constexpr int HandOverMs = 2000;
    bool closing = false;
};
