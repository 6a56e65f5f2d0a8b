// The floor of any Qt Widgets program: an empty main window with a menu bar, titled like the
// program so that the start-up benchmark waits for it the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quantara"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app,
                                                                  &QApplication::quit);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
