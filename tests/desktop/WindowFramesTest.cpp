// Windows on a real X server with a window manager (run-desktop.sh starts both): where the
// frames of the main window and of the calculator stand once the window manager has framed
// them. The offscreen platform has no frames, so these places cannot be checked there.
#include "calculation/GridRules.h"
#include "calculation/modCalculo.h"
#include "calculation/windows/AbreJanela.h"
#include "calculation/windows/frmCalcQuirasol.h"
#include "calculator/windows/frmCalculadora.h"
#include "frame/modBase.h"
#include "frame/modRegistro.h"
#include "frame/windows/MainWindowFixture.h"
#include "frame/windows/mdiMenu.h"
#include "platform/widgets/FramePlacement.h"
#include "platform/widgets/QtInteraction.h"
#include "support/ForwardingInteraction.h"
#include "support/ScriptedInteraction.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using namespace calculation;
using testsupport::WaitFor;

namespace {

// Readable rectangles in failure messages.
std::string Describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// The window manager has framed the window: its frame margins are known.
bool IsFramed(const QWidget *janela)
{
    return janela->isVisible() && janela->windowHandle()
           && !janela->windowHandle()->frameMargins().isNull();
}

xcb_connection_t *XConnection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t *conexao)
{
    return xcb_setup_roots_iterator(xcb_get_setup(conexao)).data->root;
}

// The window manager's _NET_ACTIVE_WINDOW atom, XCB_ATOM_NONE when there is none.
xcb_atom_t ActiveWindowAtom(xcb_connection_t *conexao)
{
    const char nome[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atomo = xcb_intern_atom_reply(
        conexao, xcb_intern_atom(conexao, 1, sizeof nome - 1, nome), nullptr);
    const xcb_atom_t valor = atomo ? atomo->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atomo);
    return valor;
}

// The window the window manager holds active (the root window's _NET_ACTIVE_WINDOW). Qt
// takes a window as active as soon as the X server gives it the focus; the window manager
// may not have seen it yet, and a window closed before then leaves none active.
WId WindowManagersActiveWindow()
{
    xcb_connection_t *conexao = XConnection();
    const xcb_atom_t atomo = conexao ? ActiveWindowAtom(conexao) : xcb_atom_t(XCB_ATOM_NONE);
    if (atomo == XCB_ATOM_NONE)
        return 0;
    xcb_get_property_reply_t *valor = xcb_get_property_reply(
        conexao,
        xcb_get_property(conexao, 0, RootWindow(conexao), atomo, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    WId janela = 0;
    if (valor && xcb_get_property_value_length(valor) == sizeof(xcb_window_t))
        janela = *static_cast<xcb_window_t *>(xcb_get_property_value(valor));
    std::free(valor);
    return janela;
}

// The window manager activates the window as for the user's click into it. (Qt's own
// activation of a window whose tool window is active sets the focus without the window
// manager, which the X server may refuse.)
void ActivateAsTheUser(const QWidget *janela)
{
    xcb_connection_t *conexao = XConnection();
    ASSERT_NE(conexao, nullptr);
    xcb_client_message_event_t pedido{};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.window = janela->winId();
    pedido.type = ActiveWindowAtom(conexao);
    pedido.data.data32[0] = 2; // asked for by the user
    pedido.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(conexao, 0, RootWindow(conexao),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&pedido));
    xcb_flush(conexao);
}

class WindowFramesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { IniciaTabelas(); }

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through tests/desktop/run-desktop.sh";
        testsupport::UnloadMainWindow();
        ListaMRU() = {};
        PathSaves() = settings.path() + QStringLiteral("/Saves");
        PathRelatorios() = settings.path() + QStringLiteral("/Relatorios");
    }

    void TearDown() override
    {
        if (frmCalculadora *calculadora = frmCalculadora::Instance())
            calculadora->close();
        if (menu) {
            ui.messageAnswers.assign(10, platform::vbNo);
            for (QMdiSubWindow *sub : menu->Area()->subWindowList())
                sub->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::UnloadMainWindow();
    }

    // Loads and shows the main window and waits until the window manager has framed it and
    // made it the active window.
    void ShowMainWindow(bool maximizada = false)
    {
        menu = mdiMenu::Instance();
        maximizada ? menu->showMaximized() : menu->show();
        // Qt takes the maximised state as asked at once; the window manager's own comes with
        // the frame over the whole work area, as the user sees it.
        ASSERT_TRUE(WaitFor([this, maximizada] {
            return IsFramed(menu) && menu->isActiveWindow() && menu->isMaximized() == maximizada
                   && (!maximizada
                       || menu->frameGeometry() == menu->screen()->availableGeometry());
        })) << "the window manager did not frame the main window";
    }

    QAction *Action(const char *nome) const
    {
        return menu->findChild<QAction *>(QString::fromLatin1(nome));
    }

    // A new case, its plate, a liquid and its tap picked: its value boxes are open.
    frmCalcQuirasol *NewLiquidCase()
    {
        Action("mnuArquivoNew")->trigger();
        auto *caso = qobject_cast<frmCalcQuirasol *>(menu->ActiveForm());
        if (!caso)
            return nullptr;
        caso->cboQuirasol->pick(0);
        ui.inputAnswers.push_back(QString()); // the fluid's name
        caso->cboFluido->pick(Liquid);
        caso->cboTomada->pick(0);
        return caso;
    }

    testsupport::OwnProgramState programState{&AbreJanela};
    testsupport::TemporarySettings settings;
    testsupport::ScriptedInteraction ui;
    QPointer<mdiMenu> menu;
};

} // namespace

TEST_F(WindowFramesTest, CalculatorStandsDirectlyAboveALowBoxAtEveryOpening)
{
    ShowMainWindow(true);
    frmCalcQuirasol *caso = NewLiquidCase();
    ASSERT_NE(caso, nullptr);
    ValueBox *caixa = caso->txtDados[18]; // "Massa Específica (proj)", low in the window
    ASSERT_TRUE(caixa && caixa->isEnabled());
    QTest::mouseClick(caixa, Qt::LeftButton);
    for (int abertura = 1; abertura <= 4; ++abertura) {
        SCOPED_TRACE(abertura);
        // The window manager has given the activation back to the main window (after the
        // calculator before), and the box has the focus again.
        ASSERT_TRUE(WaitFor([&] { return menu->isActiveWindow() && caixa->hasFocus(); }));
        QTest::keyClick(caixa, Qt::Key_Return);
        QPointer<frmCalculadora> calculadora = frmCalculadora::Instance();
        ASSERT_FALSE(calculadora.isNull());
        const QRect campo(caixa->mapToGlobal(QPoint(0, 0)), caixa->size());
        // Too low for the calculator below it: its whole frame, title bar included, stands
        // on the box, left edges aligned. (It closes itself if it loses the activation.)
        const auto acima = [&] {
            return calculadora && IsFramed(calculadora)
                   && calculadora->frameGeometry().bottom() + 1 == campo.top()
                   && calculadora->frameGeometry().left() == campo.left();
        };
        EXPECT_TRUE(WaitFor(acima))
            << "box " << Describe(campo) << ", calculator frame "
            << (calculadora ? Describe(calculadora->frameGeometry()) : "closed");
        // Once it has the keyboard, the window manager's activation included, "=" (Enter)
        // writes the readout into the box and closes the calculator.
        ASSERT_TRUE(WaitFor([&] {
            return calculadora && QGuiApplication::focusWindow() == calculadora->windowHandle()
                   && WindowManagersActiveWindow() == calculadora->winId();
        }));
        QTest::keyClick(calculadora, Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return calculadora.isNull(); }));
    }
}

// A message of the calculator's own, answered on the box as the user would: the window manager
// hands the activation to the main window as the box closes (openbox gives none to a tool
// window), and the calculator stays open and active with its readout; "=" then writes it into
// the box, and a window the user activates instead closes it without a result.
TEST_F(WindowFramesTest, CalculatorStaysOpenAndActiveThroughItsOwnMessage)
{
    ShowMainWindow(true);
    frmCalcQuirasol *caso = NewLiquidCase();
    ASSERT_NE(caso, nullptr);
    ValueBox *caixa = caso->txtDados[2]; // "Vazão de projeto"
    ASSERT_TRUE(caixa && caixa->isEnabled());
    platform::QtInteraction caixas;
    testsupport::ForwardingInteraction naTela(caixas);
    int entregas = 0; // the main window activated since the last message was answered
    QObject vigia;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &vigia, [&](QWindow *janela) {
        if (menu && janela == menu->windowHandle())
            ++entregas;
    });

    const QString zero = QStringLiteral("Não é possível dividir por zero");
    const struct {
        QString teclas; // after C
        QString mensagem;
        QString visor;   // once the box is answered
        bool comEnter;   // the box answered with Enter, else a click on OK
        QString ultimas; // none: the user activates the main window instead
        QString escrito; // none: the box keeps its text
    } casos[] = {
        {QStringLiteral("8/0+"), zero, QStringLiteral("8,"), true, QStringLiteral("="),
         QStringLiteral("8,")},
        {QString(400, QLatin1Char('9')) + QStringLiteral("*2="),
         QStringLiteral("O resultado não é um número finito"), QStringLiteral("Infinito"),
         false, QStringLiteral("C8="), QStringLiteral("8,")},
        {QStringLiteral("8/0+"), zero, QStringLiteral("8,"), true, QString(), QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString() + (c.ultimas.isEmpty() ? " (fechada)" : ""));
        ASSERT_TRUE(
            WaitFor([&] { return QGuiApplication::focusWindow() == menu->windowHandle(); }));
        QTest::mouseDClick(caixa, Qt::LeftButton);
        QPointer<frmCalculadora> calculadora = frmCalculadora::Instance();
        ASSERT_FALSE(calculadora.isNull());
        const auto ativa = [&] {
            return !calculadora
                   || (QGuiApplication::focusWindow() == calculadora->windowHandle()
                       && WindowManagersActiveWindow() == calculadora->winId());
        };
        ASSERT_TRUE(WaitFor(ativa));
        const auto tecla = [&](QChar t) {
            if (!calculadora)
                return;
            if (t == QLatin1Char('C'))
                QTest::mouseClick(calculadora->button(calculator::CancelButton), Qt::LeftButton);
            else if (t.isDigit())
                QTest::keyClick(calculadora, Qt::Key(Qt::Key_0 + t.digitValue()));
            else // the keypad's operators, its Enter for "="
                QTest::keyClick(calculadora,
                                t == QLatin1Char('=') ? Qt::Key_Enter : Qt::Key(t.unicode()),
                                Qt::KeypadModifier);
        };
        // The box is answered once it is up and active, from the event loop it runs.
        QStringList mostrada;
        QTimer resposta;
        QObject::connect(&resposta, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow())
                return;
            resposta.stop();
            mostrada = QStringList{box->windowTitle(), box->text()};
            entregas = 0;
            if (c.comEnter) // it goes up in the window active by then (below)
                QTest::keyPress(box, Qt::Key_Return);
            else
                QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        });
        resposta.start(10);
        const QString antes = caixa->text();
        for (QChar t : QLatin1Char('C') + c.teclas)
            tecla(t);
        EXPECT_EQ(mostrada, (QStringList{QStringLiteral("Calculadora"), c.mensagem}));
        EXPECT_TRUE(WaitFor([&] { return !calculadora || (entregas > 0 && ativa()); }));
        if (c.comEnter)
            QTest::keyRelease(QGuiApplication::focusWindow(), Qt::Key_Return);
        ASSERT_FALSE(calculadora.isNull());
        EXPECT_EQ(calculadora->Readout->text(), c.visor);

        if (c.ultimas.isEmpty())
            ActivateAsTheUser(menu);
        for (QChar t : c.ultimas)
            tecla(t);
        EXPECT_TRUE(WaitFor([&] { return calculadora.isNull(); }));
        EXPECT_EQ(caixa->text(), c.escrito.isEmpty() ? antes : c.escrito);
    }
}

TEST_F(WindowFramesTest, FirstStartShowsTheWholeFrameAndTheNextStartBringsItBack)
{
    ShowMainWindow();
    // The design's client area; the calculation band stands below the standard one, as the two
    // do not fit side by side.
    const QSize desenho = menu->size();
    EXPECT_EQ(desenho, QSize(433, 382));
    EXPECT_GT(menu->tbCalculo->y(), menu->tbPadrao->geometry().bottom());
    const QRect primeira = menu->frameGeometry();
    const QRect tela = menu->screen()->availableGeometry();
    EXPECT_TRUE(tela.contains(primeira)) << "frame " << Describe(primeira) << ", screen "
                                         << Describe(tela);
    EXPECT_GT(menu->geometry().top(), primeira.top()); // a title bar the user can reach

    QPointer<mdiMenu> antigo = menu.data();
    Action("mnuArquivoSair")->trigger();
    ASSERT_TRUE(WaitFor([&] { return antigo.isNull(); }));
    const QString menuConfig = QStringLiteral("Config\\Menu");
    EXPECT_EQ(frame::GetConfig(menuConfig, QStringLiteral("MainLeft")),
              QString::number(primeira.left() * 15));
    EXPECT_EQ(frame::GetConfig(menuConfig, QStringLiteral("MainTop")),
              QString::number(primeira.top() * 15));

    ShowMainWindow();
    const auto mesmoLugar = [&] { return menu->frameGeometry() == primeira; };
    EXPECT_TRUE(WaitFor(mesmoLugar))
        << "first " << Describe(primeira) << ", next " << Describe(menu->frameGeometry());
    EXPECT_EQ(menu->size(), desenho);

    // Closed maximised, it starts maximised; restored, it stands at the same place again.
    menu->showMaximized();
    ASSERT_TRUE(WaitFor([this] { return menu->isMaximized(); }));
    antigo = menu.data();
    Action("mnuArquivoSair")->trigger();
    ASSERT_TRUE(WaitFor([&] { return antigo.isNull(); }));
    EXPECT_EQ(frame::GetConfig(menuConfig, QStringLiteral("MainWindowsState")),
              QStringLiteral("2"));
    ShowMainWindow(true);
    menu->showNormal();
    EXPECT_TRUE(WaitFor([&] { return !menu->isMaximized() && mesmoLugar(); }))
        << "first " << Describe(primeira) << ", restored " << Describe(menu->frameGeometry());
}

TEST_F(WindowFramesTest, StoredPlacementBeyondTheScreenIsBroughtBackAndStoredAsShown)
{
    const QString menuConfig = QStringLiteral("Config\\Menu");
    const auto store = [&](const char *chave, int valor) {
        frame::SaveConfig(menuConfig, QString::fromLatin1(chave), QString::number(valor));
    };
    const auto exit = [&] {
        QPointer<mdiMenu> antigo = menu.data();
        Action("mnuArquivoSair")->trigger();
        ASSERT_TRUE(WaitFor([&] { return antigo.isNull(); }));
    };
    const auto stored = [&] {
        QRect r;
        r.setLeft(frame::GetConfig(menuConfig, QStringLiteral("MainLeft")).toInt() / 15);
        r.setTop(frame::GetConfig(menuConfig, QStringLiteral("MainTop")).toInt() / 15);
        r.setWidth(frame::GetConfig(menuConfig, QStringLiteral("MainWidth")).toInt() / 15);
        r.setHeight(frame::GetConfig(menuConfig, QStringLiteral("MainHeight")).toInt() / 15);
        return r;
    };

    // Far too large and far away: the whole frame on the screen, as at a first start.
    for (const char *chave : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        store(chave, 999999999);
    ShowMainWindow();
    const QRect tela = menu->screen()->availableGeometry();
    const auto whole = [&] {
        return tela.contains(menu->frameGeometry()) && menu->geometry().top() > menu->y();
    };
    EXPECT_TRUE(WaitFor(whole)) << "frame " << Describe(menu->frameGeometry()) << ", screen "
                                << Describe(tela);
    QRect mostrada(menu->pos(), menu->size());
    exit();
    EXPECT_EQ(stored(), mostrada);

    // Only a corner on the screen: brought back; a place that fits stays as stored, a width
    // narrower than the two bands side by side too.
    store("MainLeft", (tela.right() - 50) * 15);
    store("MainTop", (tela.bottom() - 35) * 15);
    store("MainWidth", 450 * 15);
    store("MainHeight", 450 * 15);
    ShowMainWindow();
    EXPECT_TRUE(WaitFor(whole)) << "frame " << Describe(menu->frameGeometry());
    EXPECT_EQ(menu->size(), QSize(450, 450));
    mostrada = QRect(menu->pos(), menu->size());
    exit();
    EXPECT_EQ(stored(), mostrada);
    ShowMainWindow();
    EXPECT_TRUE(WaitFor([&] { return QRect(menu->pos(), menu->size()) == mostrada; }))
        << "stored " << Describe(mostrada) << ", shown " << Describe(menu->frameGeometry());
}

// On its way back from maximised, the window manager may move a window before it shrinks it
// (seen on a loaded machine): nothing is worked out from the size it has then. A window shown
// maximised first gets no call for its first framed normal showing.
TEST(FramePlacementTest, WindowShownMaximisedFirstGetsNoFramedCallOnItsWayBack)
{
    QWidget janela;
    janela.setObjectName(QStringLiteral("FramePlacementTestWindow"));
    janela.resize(300, 200);
    int chamadas = 0;
    platform::WhenFramed(&janela, [&](const QMargins &) { ++chamadas; });
    janela.showMaximized();
    ASSERT_TRUE(WaitFor([&] {
        return IsFramed(&janela)
               && janela.frameGeometry() == janela.screen()->availableGeometry();
    }));
    janela.showNormal();
    ASSERT_TRUE(WaitFor([&] { return IsFramed(&janela) && janela.size() == QSize(300, 200); }));
    QCoreApplication::processEvents(); // a call queued by the last event would run here
    EXPECT_EQ(chamadas, 0);
}
