// The toolkit's floor for the start-up benchmark: a bare main window shown
// maximised, with a few lines of dark text where the reader's pane shows its
// first lines (same font, same place on a 1600 × 1000 screen under icewm),
// so that the same screen probe sees its first paint.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* label =
      new QLabel(QStringLiteral("Пустое главное окно: первая отрисовка\n"
                                "строк текста того же размера и в том же месте экрана,\n"
                                "что и первые строки текста в окне чтения."));
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(9);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The reader's pane starts below its tool bar and right of the contents tree.
  label->setContentsMargins(250, 30, 0, 0);
  window.setCentralWidget(label);
  window.showMaximized();
  return QApplication::exec();
}
