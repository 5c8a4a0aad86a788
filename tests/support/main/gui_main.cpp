// Test main for window tests: a widget application (offscreen, set by CTest), Brazilian
// Portuguese numbers, the standard paths in test mode, and a check that each test closes the
// windows it opened.
#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Fails the test that leaves a top-level window behind it: once the test and its fixture are
// gone and the deletes they asked for have run, the top-level widgets are those there before.
class LeftoverWindowCheck final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        before.clear();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            before << window;
    }

    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (before.contains(window))
                continue;
            ADD_FAILURE() << "the test left a " << (window->isVisible() ? "shown" : "hidden")
                          << " window behind: " << window->metaObject()->className() << " \""
                          << window->objectName().toStdString() << "\" \""
                          << window->windowTitle().toStdString() << "\"";
            window->hide(); // so that the next test in this run starts as this one did
        }
    }

    QList<QPointer<QWidget>> before;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the printer, it runs before it at each test's end: the verdict printed
    // includes it.
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverWindowCheck);
    return RUN_ALL_TESTS();
}
