// paddock-glory: the desktop game.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Paddock Glory Offline"));
  label.show();
  return app.exec();
}
