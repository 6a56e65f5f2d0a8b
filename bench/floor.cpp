// The floor of any Qt Widgets program: an empty main window with a menu bar, titled like the
// program so that the start-up benchmark waits for it the same way, and as large as the
// program's first window (four fifths of the primary screen each way): the window's backing
// store grows with its area, so a smaller floor would weigh the window size, not the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quantara"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app,
                                                                  &QApplication::quit);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.resize(screen.width() * 4 / 5, screen.height() * 4 / 5);
    window.show();
    return app.exec();
}
