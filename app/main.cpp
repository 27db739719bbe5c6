#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Resultados Velmora 15/8/2004"));
    window.resize(783, 540);
    window.show();
    return app.exec();
}
