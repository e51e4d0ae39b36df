// The data files through the main window: what a start applies and what a
// close writes, each run in a folder of its own.
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <csignal>

#include "core/navigation/ChapterSteps.h"
#include "core/settings/DataFiles.h"
#include "core/text/BookCatalogue.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/Dialogs.h"
#include "platform/SystemColors.h"
#include "platform/TabStrip.h"
#include "platform/TerminationSignals.h"
#include "platform/TextPane.h"

using namespace ormenta;
using testing::BookmarkRecord;
using testing::SettingsBytes;
using testing::TestWindows;

namespace {

// Colour values named for system colours. The tests write them into Settings.dat as they stand and
// compare the result with ToQColor of the same value, so no assertion depends on which colour they
// turn into.
constexpr uint32_t k3DLight = 0x80000016;
constexpr uint32_t kWindowText = 0x80000008;

using testing::VerseLine;

// Base and Text read a widget's palette, which is where the pane and text colours from
// Settings.dat are expected to land.
QColor Base(QWidget* w) {
  return w->palette().color(QPalette::Base);
}
QColor Text(QWidget* w) {
  return w->palette().color(QPalette::Text);
}

}  // namespace

// Each slot builds its own TestWindows. The relative names passed to QFileInfo, QFile and chmod
// below must reach the same files that w.Write and w.Read use.
class SettingsFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // With no data files at all, Open falls back on the start values: size 9 in both the combo box
  // and r's font, an empty hidden Zakl strip, and bookmark numbering that starts at 1.
  void freshStartThenCloseWritesTheStartValues() {
    TestWindows w;
    QVERIFY(w.Open());
    QCOMPARE(w.form->ui.FontSize->currentText(), QStringLiteral("9"));
    QCOMPARE(w.form->ui.r->font().pointSize(), 9);
    QVERIFY(w.form->ui.Zakl->isHidden());
    QCOMPARE(w.form->ui.Zakl->Count(), 0);
    QCOMPARE(w.state->bookmarks.NextBookmark(), 1);
    w.Close();
    // The text colour is saved as the window's text colour, which follows a
    // dark desktop; black would stand on a dark pane at the next start.
    QCOMPARE(w.Read("Settings.dat"), SettingsBytes(k3DLight, 9, 0, 0, 0, kWindowText, 0));
    // No bookmarks means a bookmark file of zero bytes.
    QCOMPARE(w.Read("BibleBookmarks.dat"), std::string());
  }

  // Each row gives the file bytes, what the window must show, and what the close writes. Where the
  // written bytes differ from the file, the reading changed that value.
  void settingsFileIsAppliedAndWrittenBack_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<bool>("parallelsOn");
    QTest::addColumn<QColor>("pane");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QByteArray>("written");

    const auto bytes = [](const std::string& s) {
      return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    };
    const QColor light = ToQColor(k3DLight);
    const QColor windowText = ToQColor(kWindowText);
    // A caret four positions past VerseLine(51, 5, 3). The row shows that a caret inside a line
    // survives the round trip unchanged.
    const int32_t p = VerseLine(51, 5, 3) + 4;
    QTest::newRow("parallels 1 is on")
        << bytes(SettingsBytes(k3DLight, 9, 1, 0, 0, 0, 0)) << "9"_q << true << light << QColor(Qt::black)
        << bytes(SettingsBytes(k3DLight, 9, 1, 0, 0, 0, 0));
    // Only the value 1 turns parallels on. The value 2 reads as off and is written back as 0, so
    // the close writes the state, not the byte it read.
    QTest::newRow("parallels 2 is off")
        << bytes(SettingsBytes(k3DLight, 9, 2, 0, 0, 0, 0)) << "9"_q << false << light << QColor(Qt::black)
        << bytes(SettingsBytes(k3DLight, 9, 0, 0, 0, 0, 0));
    QTest::newRow("size 26") << bytes(SettingsBytes(k3DLight, 26, 0, 0, 0, kWindowText, 0)) << "26"_q << false
                             << light << windowText
                             << bytes(SettingsBytes(k3DLight, 26, 0, 0, 0, kWindowText, 0));
    // 30 is not in the size list, yet it is still shown as "30" and written back as 30.
    QTest::newRow("size 30, not in the list")
        << bytes(SettingsBytes(k3DLight, 30, 0, 0, 0, 0, 0)) << "30"_q << false << light << QColor(Qt::black)
        << bytes(SettingsBytes(k3DLight, 30, 0, 0, 0, 0, 0));
    // Plain colours keep red in the low byte: pane 0x00FF0000 shows as (0, 0, 255) and text
    // 0x000000FF as (255, 0, 0). The reserved bytes 0xAB and 0xCD return unchanged.
    QTest::newRow("plain colours, reserved kept, caret")
        << bytes(SettingsBytes(0x00FF0000, 12, 0, 0xAB, 0xCD, 0x000000FF, p)) << "12"_q << false
        << QColor(0, 0, 255) << QColor(255, 0, 0)
        << bytes(SettingsBytes(0x00FF0000, 12, 0, 0xAB, 0xCD, 0x000000FF, p));
    // Size 0 becomes 9 both on screen and in the written file. By the same byte order, 0x00C0FFFF
    // gives (0xFF, 0xFF, 0xC0).
    QTest::newRow("size 0 reads as 9") << bytes(SettingsBytes(0x00C0FFFF, 0, 0, 0, 0, 0x00400000, 0)) << "9"_q
                                       << false << QColor(0xFF, 0xFF, 0xC0) << QColor(0, 0, 0x40)
                                       << bytes(SettingsBytes(0x00C0FFFF, 9, 0, 0, 0, 0x00400000, 0));
    // Fields a short file does not hold keep the start values.
    QTest::newRow("empty file") << QByteArray() << "9"_q << false << light << windowText
                                << bytes(SettingsBytes(k3DLight, 9, 0, 0, 0, kWindowText, 0));
    // Four bytes hold only the pane colour. Green is applied, while the size, text colour and
    // caret take the start values, so the close still writes the full layout.
    QTest::newRow("only the background")
        << bytes(SettingsBytes(0x0000FF00, 0, 0, 0, 0, 0, 0).substr(0, 4)) << "9"_q << false
        << QColor(0, 255, 0) << windowText << bytes(SettingsBytes(0x0000FF00, 9, 0, 0, 0, kWindowText, 0));
  }
  // The pane and text colours must reach each of r, T and Prl, and r's TextColor as well, before
  // the close writes the file back.
  void settingsFileIsAppliedAndWrittenBack() {
    QFETCH(QByteArray, file);
    QFETCH(QString, sizeText);
    QFETCH(bool, parallelsOn);
    QFETCH(QColor, pane);
    QFETCH(QColor, text);
    QFETCH(QByteArray, written);
    TestWindows w;
    w.Write("Settings.dat", file.toStdString());
    QVERIFY(w.Open());
    TMainForm& f = *w.form;
    QCOMPARE(f.ui.FontSize->currentText(), sizeText);
    QCOMPARE(f.ui.r->font().pointSize(), sizeText.toInt());
    QCOMPARE(f.ui.ParalBut->isChecked(), parallelsOn);
    // Prl's visibility follows the parallels byte, as ParalBut's check state does.
    QCOMPARE(f.ui.Prl->isVisible(), parallelsOn);
    for (QWidget* widget :
         {static_cast<QWidget*>(f.ui.r), static_cast<QWidget*>(f.ui.T), static_cast<QWidget*>(f.ui.Prl)}) {
      QCOMPARE(Base(widget), pane);
      QCOMPARE(Text(widget), text);
    }
    QCOMPARE(f.ui.r->TextColor(), text);
    w.Close();
    QCOMPARE(QByteArray::fromStdString(w.Read("Settings.dat")), written);
  }

  void caretPositionComesBackAtTheTopOfThePane() {
    const int32_t p = VerseLine(51, 5, 3) + 4;
    TestWindows w;
    w.Write("Settings.dat", SettingsBytes(k3DLight, 9, 0, 0, 0, 0, p));
    QVERIFY(w.Open());
    TMainForm& f = *w.form;
    // After the maximised show, the saved caret must be an empty selection at p on r's top line,
    // and history slot 0 must hold p with the head at 0.
    QVERIFY(f.isMaximized());
    QCOMPARE(f.ui.r->SelStart(), p);
    QCOMPARE(f.ui.r->SelEnd(), p);
    QCOMPARE(f.ui.r->TopLineStart(), f.ui.r->LineOf(p).start);
    QCOMPARE(w.state->history.HistoryAt(0), p);
    QCOMPARE(int(w.state->history.HistoryHead), 0);
    // Book 51 is shown as BookAbbrevs[50] because the table counts from zero; the third panel
    // carries VerseLine's last argument, 3.
    QCOMPARE(f.ui.SB[0]->text(), Q(BookAbbrevs[50]));
    QCOMPARE(f.ui.SB[2]->text(), QStringLiteral("Ст.3"));
    QVERIFY(f.ui.r->hasFocus());
    // The window manager may size the window again later: the place stays on top.
    f.showNormal();
    f.resize(700, 500);
    // qWait lets the layout from the resize run before the top line is read.
    QTest::qWait(50);
    QCOMPARE(f.ui.r->TopLineStart(), f.ui.r->LineOf(p).start);
    // Once the reader has moved, a resize leaves the pane alone.
    QTest::keyClick(f.ui.r, Qt::Key_Down);
    const int32_t moved = f.ui.r->SelStart();
    f.resize(900, 600);
    QTest::qWait(50);
    QCOMPARE(f.ui.r->SelStart(), moved);
  }

  void caretOutsideTheTextIsClamped() {
    TestWindows w;
    // 0x7FFFFFFF, the largest int32_t, lies past any text length.
    w.Write("Settings.dat", SettingsBytes(k3DLight, 9, 0, 0, 0, 0, 0x7FFFFFFF));
    QVERIFY(w.Open());
    // The end of the text; the pane puts the caret before the last line end.
    const TextPane& r = *w.form->ui.r;
    // History keeps the clamped value, the text length itself. The selection goes through
    // DocumentPosition and back to the place where r can set its caret.
    QCOMPARE(w.state->history.HistoryAt(0), r.TextLength());
    QCOMPARE(r.SelStart(), r.TextPosition(r.DocumentPosition(r.TextLength())));
  }

  void bookmarkFilesGiveTabs_data() {
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QStringList>("tabs");
    // Records are 260 bytes, so 520 is exactly two. For 390, the second record is cut at 130
    // bytes, yet its caption reads whole: the position, the length byte and the nine Windows-1251
    // bytes of "Мф. 5  :3" fill only the first 14.
    QTest::newRow("520 bytes: two") << 520 << QStringList({"Быт. 1  :1"_q, "Мф. 5  :3"_q});
    QTest::newRow("130 bytes: a half rounds to none") << 130 << QStringList();
    QTest::newRow("390 bytes: one and a half rounds to two")
        << 390 << QStringList({"Быт. 1  :1"_q, "Мф. 5  :3"_q});
    QTest::newRow("empty file") << 0 << QStringList();
  }
  void bookmarkFilesGiveTabs() {
    QFETCH(int, bytes);
    QFETCH(QStringList, tabs);
    const std::string all =
        BookmarkRecord(0, "Быт. 1  :1") + BookmarkRecord(VerseLine(51, 5, 3), "Мф. 5  :3");
    TestWindows w;
    w.Write("BibleBookmarks.dat", all.substr(0, static_cast<std::size_t>(bytes)));
    QVERIFY(w.Open());
    TMainForm& f = *w.form;
    QStringList shown;
    for (int i = 0; i < f.ui.Zakl->Count(); ++i) shown << f.ui.Zakl->Caption(i);
    QCOMPARE(shown, tabs);
    // NextBookmark is one past the tabs read, for example 3 after two tabs.
    QCOMPARE(w.state->bookmarks.NextBookmark(), tabs.size() + 1);
    QCOMPARE(f.ui.Zakl->CurrentIndex(), -1);
    QVERIFY(f.ui.Zakl->isHidden());  // the strip starts hidden whatever the file holds
  }

  void captionOf255CharactersRoundTrips() {
    std::string caption;
    // 255 Cyrillic letters take one Windows-1251 byte each. That sets the length byte to its
    // largest value and fills the record exactly (4 + 1 + 255 = 260), though the same text is 510
    // bytes in UTF-8.
    for (int i = 0; i < 255; ++i) caption += i % 2 ? "Ж" : "я";
    const std::string file = BookmarkRecord(1000, caption) + BookmarkRecord(2000, "Быт. 1  :1");
    TestWindows w;
    w.Write("BibleBookmarks.dat", file);
    QVERIFY(w.Open());
    QCOMPARE(w.form->ui.Zakl->Caption(0).size(), 255);
    QCOMPARE(w.form->ui.Zakl->Caption(0), Q(caption));
    w.Close();
    // The file comes back byte for byte, so the first caption is not cut and both records keep
    // their order.
    QCOMPARE(w.Read("BibleBookmarks.dat"), file);
  }

  void closingWithoutBookmarksLeavesTheFileEmpty() {
    TestWindows w;
    w.Write("BibleBookmarks.dat", BookmarkRecord(0, "Быт. 1  :1") + BookmarkRecord(5, "Быт. 1  :1"));
    QVERIFY(w.Open());
    Dialogs::TestAnswers answers;
    // Each pass clicks the first tab and triggers PopupMenu2's first item. After two passes no tab
    // is left, and answers shows that no dialog asked anything along the way.
    for (int i = 0; i < 2; ++i) {
      QTest::mouseClick(w.form->ui.Zakl, Qt::LeftButton, {}, w.form->ui.Zakl->TabRect(0).center());
      w.form->ui.PopupMenu2->actions().at(0)->trigger();
    }
    QCOMPARE(answers.Texts(), QStringList());
    w.Close();
    // The close writes a zero-byte file, and a new start from that file gives no tabs.
    QCOMPARE(w.Read("BibleBookmarks.dat"), std::string());
    QVERIFY(w.Open());
    QCOMPARE(w.form->ui.Zakl->Count(), 0);
  }

  // Files that are there but cannot be read: the start values, a notice in
  // the status bar and a message box once the window is shown, and at the
  // close the files are left as they were, each named in a message.
  void unreadableFilesAreNotReplaced() {
    TestWindows w;
    // A folder named Settings.dat exists but cannot be read as a file.
    QVERIFY(QDir(w.Path()).mkdir(QStringLiteral("Settings.dat")));
    // Three real bookmarks at the head of a file too large to take in.
    std::string bookmarks = BookmarkRecord(10, "Быт. 1  :1") + BookmarkRecord(20, "Быт. 1  :2") +
                            BookmarkRecord(30, "Быт. 1  :3");
    // One byte over kMaxDataFileSize is enough to refuse the whole file, even though its head
    // holds valid records.
    bookmarks.resize(kMaxDataFileSize + 1, '\0');
    w.Write("BibleBookmarks.dat", bookmarks);
    Dialogs::TestAnswers answers;
    QVERIFY(w.Open());
    // The message box appears only after the splash time, so the compare keeps waiting for up to
    // 8000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(answers.Texts().size(), 1, 8000);  // once the splash time is over
    QVERIFY(answers.Texts()[0].startsWith("Не удается прочитать Settings.dat и BibleBookmarks.dat.\n"_q));
    QCOMPARE(w.form->ui.SB[3]->text(),
             QStringLiteral("Не удается прочитать Settings.dat и BibleBookmarks.dat"));
    QCOMPARE(w.form->ui.FontSize->currentText(), QStringLiteral("9"));
    // The start values apply despite the files: size 9, the k3DLight pane and no tabs.
    QCOMPARE(Base(w.form->ui.r), ToQColor(k3DLight));
    QCOMPARE(w.form->ui.Zakl->Count(), 0);
    answers.Clear();
    w.form->ui.Zakladka->trigger();  // a bookmark of this run cannot be kept
    w.Close();
    // Each kept file is named in its own message, bookmarks before settings. Neither file is
    // replaced: the folder stays a folder and the oversized file keeps its bytes.
    QCOMPARE(answers.Texts(), QStringList({Q(kBookmarksKept), Q(kSettingsKept)}));
    QVERIFY(QFileInfo(QStringLiteral("Settings.dat")).isDir());
    QVERIFY(w.Read("BibleBookmarks.dat") == bookmarks);
  }

  // A SIGTERM (or SIGHUP, SIGINT) ends the reader as its close does: both
  // files are written, without a message box, and only once whatever other
  // close follows.
  void aTerminationSignalSavesOnce() {
    TestWindows w;
    QVERIFY(w.Open());
    const int32_t p = testing::VerseLine(22, 22, 2);  // Пс. 22:2
    // ScrollToPlace, ClickPosition and ShowPlace put the place at p, so the Zakladka trigger
    // records the bookmark there.
    w.form->ScrollToPlace(p, p);
    w.state->ClickPosition = p;
    w.form->ShowPlace();
    w.form->ui.Zakladka->trigger();
    // TerminationSignals reports the signal through received, which reaches CloseFromOutside
    // instead of a close request.
    TerminationSignals termination;
    connect(&termination, &TerminationSignals::received, w.form, &TMainForm::CloseFromOutside);
    // answers is created before the signal, so any message box raised during the save would be
    // caught.
    Dialogs::TestAnswers answers;
    ::raise(SIGTERM);
    // The folder had no Settings.dat before, so its appearance shows the save has run. QTRY_VERIFY
    // keeps the event loop turning until then.
    QTRY_VERIFY(QFileInfo::exists(QStringLiteral("Settings.dat")));
    QCOMPARE(w.Read("BibleBookmarks.dat"), BookmarkRecord(p, "Пс. 22 :2"));
    QCOMPARE(w.Read("Settings.dat"), SettingsBytes(k3DLight, 9, 0, 0, 0, kWindowText, p));
    QVERIFY(answers.Texts().isEmpty());
    // Deleting the file makes a second write visible; after the window's own close the file must
    // still be absent.
    QVERIFY(QFile::remove(QStringLiteral("Settings.dat")));
    w.Close();  // the window's own close after it writes nothing again
    QVERIFY(!QFileInfo::exists(QStringLiteral("Settings.dat")));
  }

  void readOnlyFolderAndFile() {
    // Mode bits do not bind root, so none of the refusals below would happen.
    if (::geteuid() == 0) QSKIP("run as root: file permissions do not refuse anything");
    {
      TestWindows w;
      QVERIFY(w.Open());
      // With 0555, the folder can be read but no file can be created or replaced in it.
      QVERIFY(::chmod(w.Path().toLocal8Bit().constData(), 0555) == 0);
      Dialogs::TestAnswers answers;
      w.Close();
      ::chmod(w.Path().toLocal8Bit().constData(), 0755);
      QCOMPARE(answers.Texts(), QStringList({"Не удается записать информацию о закладках"_q,
                                             "Не удается записать информацию о настройках"_q}));
    }
    TestWindows w;
    w.Write("Settings.dat", SettingsBytes(k3DLight, 9, 0, 0, 0, 0, 0));
    // Now only Settings.dat is read-only, inside a writable folder. Only the settings message
    // appears, and the file keeps its bytes.
    QVERIFY(::chmod("Settings.dat", 0444) == 0);
    QVERIFY(w.Open());
    Dialogs::TestAnswers answers;
    w.Close();
    QCOMPARE(answers.Texts(), QStringList({"Не удается записать информацию о настройках"_q}));
    QCOMPARE(w.Read("Settings.dat"), SettingsBytes(k3DLight, 9, 0, 0, 0, 0, 0));
  }
};

QTEST_MAIN(SettingsFilesTest)
#include "SettingsFilesTest.moc"
