/*
 * Tests the commentary window TTolkovForm, the search in its CommentaryPane, and the
 * MaterialOpener that fills the window from a MaterialLibrary. ReadTolk is the single entry point.
 * It shows the hidden form and sets the title, text and background, and only its first call fixes
 * the size and position. Search is split: the form only emits findTextRequested, and the pane's
 * FindNext and FindForward do the matching. The last slots load every material from the libraries
 * in the build folder, check what the opener shows or reports when a library is absent, and
 * compare the help file's counts with what the libraries hold.
 */
#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <string>

#include "core/materials/MaterialCatalogue.h"
#include "core/materials/MaterialLibrary.h"
#include "platform/CommentaryPane.h"
#include "ui/materials/MaterialOpener.h"
#include "ui/materials/TTolkovForm.h"

namespace ormenta {

class TolkovFormTest : public QObject {
  Q_OBJECT

 private slots:
  // The form starts hidden and untitled. ReadTolk alone shows it, and on that first showing it
  // takes 664 by 415 at (117, 111), stays on top and uses an 8-point font.
  void FirstShowingAndTitle() {
    TTolkovForm form;
    QVERIFY(!form.isVisible());
    QCOMPARE(form.windowTitle(), QString());
    form.ReadTolk(QStringLiteral("Паримии"), "<p>Текст</p>", Qt::white);
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("Паримии"));
    QCOMPARE(form.size(), QSize(664, 415));
    QCOMPARE(form.pos(), QPoint(117, 111));
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(form.font().pointSize(), 8);
  }

  void TextIsHtmlOrWindows1251() {
    struct Case {
      std::string bytes;
      QString shown;
    };
    // In these cases, text beginning with '<' is rendered as HTML, with paragraphs becoming line
    // breaks. A leading space makes " <p>" plain text shown as it is, and empty bytes give an
    // empty pane.
    const Case cases[] = {
        {"<html><body><p>Глава <b>первая</b></p></body></html>", QStringLiteral("Глава первая")},
        {"<p>a</p><p>b</p>", QStringLiteral("a\nb")},
        // Windows-1251 "Глава 1", a CR LF, and markup that is only text here.
        {"\xc3\xeb\xe0\xe2\xe0 1\r\n<b>", QStringLiteral("Глава 1\n<b>")},
        {" <p>", QStringLiteral(" <p>")},
        {"", QString()},
    };
    TTolkovForm form;
    for (const Case& c : cases) {
      form.ReadTolk(QStringLiteral("Заголовок"), c.bytes, Qt::white);
      QCOMPARE(form.ui.TolR->toPlainText(), c.shown);
    }
  }

  // The background comes from the argument at the moment ReadTolk runs. A later change to the
  // caller's colour does nothing until the next ReadTolk.
  void BackgroundIsTakenAtEachOpeningOnly() {
    TTolkovForm form;
    QColor current(0xff, 0xf0, 0xd0);
    form.ReadTolk(QStringLiteral("Первый"), "<p>1</p>", current);
    QCOMPARE(form.ui.TolR->Background(), current);
    current = QColor(0x20, 0x40, 0x60);  // chosen while the window is open: the window keeps its colour
    QCOMPARE(form.ui.TolR->Background(), QColor(0xff, 0xf0, 0xd0));
    form.ReadTolk(QStringLiteral("Второй"), "<p>2</p>", current);
    QCOMPARE(form.ui.TolR->Background(), current);
  }

  // Title and text are replaced on each call. A size and position set by hand survive both a
  // second ReadTolk and a hide followed by a reopening, so the first-show geometry is not applied
  // again.
  void ReopeningReplacesTextAndTitleAndKeepsThePlace() {
    TTolkovForm form;
    form.ReadTolk(QStringLiteral("Первый"), "<p>один</p>", Qt::white);
    form.move(300, 200);
    form.resize(500, 300);
    form.ReadTolk(QStringLiteral("Второй"), "<p>два</p>", Qt::white);
    QCOMPARE(form.windowTitle(), QStringLiteral("Второй"));
    QCOMPARE(form.ui.TolR->toPlainText(), QStringLiteral("два"));
    form.close();  // the close box only hides
    QVERIFY(!form.isVisible());
    form.ReadTolk(QStringLiteral("Второй"), "<p>два</p>", Qt::white);
    QVERIFY(form.isVisible());
    QCOMPARE(form.ui.TolR->toPlainText(), QStringLiteral("два"));
    QCOMPARE(form.size(), QSize(500, 300));
    QCOMPARE(form.pos(), QPoint(300, 200));
  }

  // N1 does no searching itself; it only emits findTextRequested, once per trigger.
  void FindTextAsksForTheSearch() {
    TTolkovForm form;
    QSignalSpy spy(&form, &TTolkovForm::findTextRequested);
    QCOMPARE(form.ui.N1->text(), QStringLiteral("Найти текст"));
    form.ui.N1->trigger();
    QCOMPARE(spy.count(), 1);
  }

  void FindNextGoesForwardFromTheSelection() {
    CommentaryPane pane;
    // "слово" starts at 0 and 12, and "Слово" at 6. Case-sensitive steps find 0, then skip to 12,
    // then fail, and a failed search leaves the selection at 12.
    pane.ShowPlainText(QStringLiteral("слово Слово слово"));
    struct Step {
      bool caseSensitive;
      bool found;
      int selectionStart;
    };
    // Nothing selected: from the start; then on from each match.
    const Step steps[] = {{true, true, 0}, {true, true, 12}, {true, false, 12}};
    for (const Step& s : steps) {
      QCOMPARE(pane.FindNext(QStringLiteral("слово"), s.caseSensitive), s.found);
      QCOMPARE(pane.textCursor().selectionStart(), s.selectionStart);
    }
    // Searching without case after a manual selection of 0 to 5 lands on the capital word at 6, so
    // the search starts after the selection.
    pane.SelectAndShow(0, 5);
    QVERIFY(pane.FindNext(QStringLiteral("слово"), false));
    QCOMPARE(pane.textCursor().selectionStart(), 6);
    // FindForward returns -1 when the word does not occur from the given start.
    QCOMPARE(pane.FindForward(QStringLiteral("нет"), 0, true), -1);
  }

  // The libraries built beside the program: every text entry of the table
  // opens with a text, which is HTML.
  void EveryTextEntryOfTheBuiltLibrariesOpens() {
    // ORMENTA_BUILD_DIR is the build folder that holds the libraries. Map rows are skipped, and
    // each failure names the entry.
    MaterialLibrary library(QStringLiteral(ORMENTA_BUILD_DIR).toStdString());
    for (const MaterialEntry& row : Materials) {
      if (row.IsMap()) continue;
      const MaterialOpening opening = library.LoadMaterial(row.library, row.entry);
      QVERIFY2(opening.status == MaterialOpening::Status::Text, row.entry.data());
      QVERIFY2(opening.bytes.size() > 40 && opening.bytes.front() == '<', row.entry.data());
    }
  }

  // The opener loads the entry through the library into the form, using the caption as the title.
  // The three phrases check that both parts are there, along with the notice of what is not
  // included.
  void GenealogyShowsItsPartAndSaysWhatIsMissing() {
    MaterialLibrary library(QStringLiteral(ORMENTA_BUILD_DIR).toStdString());
    TTolkovForm form;
    MaterialOpener opener(library, form);
    const QString caption =
        QStringLiteral("Родословие Иисуса, последовательность евангельских событий и др.");
    opener.Open(MaterialByCaption(caption.toStdString()), caption, Qt::white, nullptr);
    QCOMPARE(form.windowTitle(), caption);
    const QString text = form.ui.TolR->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Авраам родил Исаака")));
    QVERIFY(text.contains(QStringLiteral("Последовательность евангельских событий")));
    QVERIFY(text.contains(QStringLiteral("не входят")));
  }

  // The built libraries are counted: the entries that hold a text, and the
  // others, which say plainly that this edition holds none. The help names
  // the first and counts both.
  void HelpAndNotesSayWhichMaterialsHoldText() {
    // note is what the pane shows for an entry without text. Any other text counts the caption as
    // having text, and no text may contain "пока".
    const QString note = QStringLiteral("В настоящем издании программы этот материал текста не содержит.");
    MaterialLibrary library(QStringLiteral(ORMENTA_BUILD_DIR).toStdString());
    TTolkovForm form;
    MaterialOpener opener(library, form);
    QStringList withText;
    int total = 0;
    for (int row = 0; row < kMaterialCount; ++row) {
      const MaterialEntry& entry = Materials[static_cast<size_t>(row)];
      if (entry.IsMap()) continue;
      ++total;
      const QString caption =
          QString::fromUtf8(entry.caption.data(), static_cast<qsizetype>(entry.caption.size()));
      opener.Open(row, caption, Qt::white, nullptr);
      const QString text = form.ui.TolR->toPlainText().trimmed();
      if (text != note) withText << caption;
      QVERIFY2(!text.contains(QStringLiteral("пока")), qPrintable(caption));
    }
    // 32 non-map entries. The help sentences below are checked against this count and against
    // withText.
    QCOMPARE(total, 32);
    QVERIFY(!withText.isEmpty());

    QFile file(QStringLiteral(ORMENTA_HELP_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    // simplified collapses whitespace, so phrases split across lines in the HTML still match.
    const QString help = document.toPlainText().simplified();
    QVERIFY2(
        help.contains(
            QStringLiteral("Из %1 толкований и текстов третьей ветви текст в этом издании есть только у %2:")
                .arg(total)
                .arg(withText.size())),
        qPrintable(withText.join(QStringLiteral("; "))));
    for (const QString& caption : withText) {
      QVERIFY2(help.contains(QStringLiteral("«%1»").arg(caption)), qPrintable(caption));
    }
    QVERIFY(help.contains(QStringLiteral("Остальные %1 пунктов в этом издании текста не содержат")
                              .arg(total - withText.size())));
    QVERIFY(help.contains(QStringLiteral("«%1»").arg(note)));
  }

  // The library folder does not exist. cannotLoad fires once with the library's name, and the form
  // is never shown.
  void MissingLibraryIsReported() {
    MaterialLibrary library(QStringLiteral(ORMENTA_BUILD_DIR "/absent").toStdString());
    TTolkovForm form;
    MaterialOpener opener(library, form);
    QSignalSpy spy(&opener, &MaterialOpener::cannotLoad);
    const QString caption = QStringLiteral("Толкование на Евангелие от Марка");
    opener.Open(MaterialByCaption(caption.toStdString()), caption, Qt::white, nullptr);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Невозможно загрузить Zamrel.so"));
    QVERIFY(!form.isVisible());
  }
};

}  // namespace ormenta

QTEST_MAIN(ormenta::TolkovFormTest)
#include "TolkovFormTest.moc"
