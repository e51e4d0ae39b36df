// The small windows as a reader meets them: Qt's own texts in Russian,
// Escape and F1, tool tips, the choices kept in the options file, the
// commentary window's size and links, and the entries with no text.
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <memory>

#include "core/materials/MaterialCatalogue.h"
#include "core/materials/MaterialLibrary.h"
#include "core/navigation/ContentsTree.h"
#include "core/references/ReferenceLinks.h"
#include "fixtures/TestWindows.h"
#include "platform/CommentaryPane.h"
#include "platform/QtTranslations.h"
#include "platform/TextPane.h"
#include "ui/app/ContentsTreeView.h"
#include "ui/desktop/HelpWindow.h"
#include "ui/desktop/TrayIcon.h"
#include "ui/materials/TTolkovForm.h"
#include "ui/navigation/ShowReference.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TGBEdit.h"
#include "ui/search/TListForm.h"
#include "ui/settings/ReaderChoices.h"

using namespace ormenta;
using testing::TestWindows;

namespace {

// Folder from which each MaterialLibrary here loads the built libraries.
const std::string kBuildDir = ORMENTA_BUILD_DIR;

// Saves a PNG of the widget for people to look at, creating the folder first; nothing compares the
// image.
void SaveShot(QWidget& widget, const char* name) {
  QDir().mkpath(QStringLiteral(ORMENTA_ARTIFACTS));
  widget.grab().save(QStringLiteral(ORMENTA_ARTIFACTS "/%1.png").arg(QString::fromLatin1(name)));
}

// Looks up a PopupMenu3 child by object name and returns null when none matches.
QAction* TrayItem(TMainForm* form, const char* name) {
  return form->ui.PopupMenu3->findChild<QAction*>(QString::fromLatin1(name));
}

// Texts of widgets that Qt would show in English without its translations.
bool ReadsInEnglish(const QString& text) {
  // Substring match against Qt's untranslated texts, mnemonic ampersands included, so "&Copy" is
  // caught wherever it appears.
  for (const char* english :
       {"Undo", "Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All", "Select Color", "&Basic colors",
        "&Custom colors", "Cancel", "&Add to Custom Colors", "Hu&e:"}) {
    if (text.contains(QString::fromLatin1(english))) return true;
  }
  return false;
}

// One character in the Cyrillic block 0x0400 to 0x04FF is enough.
bool HasCyrillic(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  return false;
}

}  // namespace

class ToolWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the slots, so every widget created later gets the translations.
  void initTestCase() { QVERIFY(InstallQtTranslations(*QCoreApplication::instance())); }

  void qtTextsReadInRussian() {
    TestWindows window;
    QVERIFY(window.Open());
    // A standard context menu built on E's edit field, so its items come from Qt.
    QLineEdit* field = window.windows->Find().ui.E->Edit();
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList items;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) items << a->text();
    // At least six real items, each with Cyrillic text and none of the English originals.
    QVERIFY2(items.size() >= 6, qPrintable(items.join(u'|')));
    for (const QString& item : items) QVERIFY2(HasCyrillic(item) && !ReadsInEnglish(item), qPrintable(item));

    QColorDialog dialog(Qt::white);
    // The non-native dialog is made of Qt widgets, whose labels and buttons can be listed.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(HasCyrillic(dialog.windowTitle()));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts << button->text();
    for (const QString& text : texts) QVERIFY2(!ReadsInEnglish(text), qPrintable(text));
    QVERIFY(texts.join(u' ').contains(QStringLiteral("Отмена")));
    SaveShot(dialog, "colour-dialog-russian");
  }

  void escapeHidesEveryToolWindow() {
    TestWindows window;
    QVERIFY(window.Open());
    TMainForm* form = window.form;
    // ReadTolk shows the commentary window. The map gets the form passed as an integer and appears
    // as a direct child named after it.
    window.windows->Tolkov().ReadTolk(QStringLiteral("Паримии"), "<p>Текст</p>", Qt::white);
    MaterialLibrary maps(kBuildDir);
    QCOMPARE(maps.OpenMap("one", reinterpret_cast<uintptr_t>(form)).status,
             MaterialOpening::Status::MapShown);
    auto* map = form->findChild<QWidget*>(QStringLiteral("one"), Qt::FindDirectChildrenOnly);
    QVERIFY(map != nullptr);
    auto* help = new HelpWindow;
    // The help window is reparented with its own flags, so it stays a window of its own.
    help->setParent(form, help->windowFlags());
    QList<QWidget*> windows = {&window.windows->List(), &window.windows->Tolkov(), map, help};
    for (QWidget* w : windows) {
      w->show();
      w->windowHandle()->requestActivate();  // as a click on it does
      QVERIFY(QTest::qWaitForWindowActive(w));
      QTRY_VERIFY(w->isActiveWindow());
      // Escape goes to the focused widget, or to the window itself when nothing has focus. The
      // failure message names the window, the focus and the active state.
      QWidget* focus = w->focusWidget() != nullptr ? w->focusWidget() : w;
      QTest::keyClick(focus, Qt::Key_Escape);
      QVERIFY2(w->isHidden(), qPrintable(w->objectName() + QStringLiteral(" focus ") +
                                         (focus ? focus->objectName() : QString()) +
                                         QStringLiteral(" active ") + QString::number(w->isActiveWindow())));
    }
  }

  void f1OpensHelpAndToolTipsBeginWithACapital() {
    TestWindows window;
    // The help file is copied into the window's folder as Ormenta.hlp before Open, for F1 below.
    QVERIFY(QFile::copy(QStringLiteral(ORMENTA_HELP_FILE), window.Path() + QStringLiteral("/Ormenta.hlp")));
    QVERIFY(window.Open());
    TMainForm* form = window.form;
    QStringList tips;
    for (QAction* action : form->ui.ToolBar1->actions()) {
      const QString tip = form->ui.ToolBar1->widgetForAction(action)->toolTip();
      if (!tip.isEmpty()) tips << tip;
    }
    // 13 toolbar buttons carry a tool tip, each beginning with a capital.
    QCOMPARE(tips.size(), 13);
    for (const QString& tip : tips) QVERIFY2(tip.front().isUpper(), qPrintable(tip));
    QCOMPARE(form->ui.ToolButton3->toolTip(), QStringLiteral("Справка (F1)"));
    QCOMPARE(form->ui.ToolButton2->toolTip(), QStringLiteral("Предыдущая глава"));

    // F1 in the main window, and in a tool window in front of it.
    for (QWidget* w : {static_cast<QWidget*>(form), static_cast<QWidget*>(&window.windows->List())}) {
      // Any open help window is hidden first, so visibility afterwards comes from this key press.
      if (HelpWindow* open = HelpWindow::Current()) open->hide();
      w->show();
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w));
      QTest::keyClick(w->focusWidget() != nullptr ? w->focusWidget() : w, Qt::Key_F1);
      QVERIFY2(HelpWindow::Current() != nullptr && HelpWindow::Current()->isVisible(),
               qPrintable(w->objectName()));
    }
  }

  void globalKeysAreTheReadersChoice() {
    TestWindows window;
    const std::string settings = testing::SettingsBytes(0x80000016, 9, 0, 0, 0, 0, 1234);
    window.Write("Settings.dat", settings);
    QVERIFY(window.Open());
    QAction* item = TrayItem(window.form, "GlobalKeys");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QStringLiteral("Глобальные клавиши"));
    QVERIFY(item->isCheckable());
    QVERIFY(item->isChecked());  // on, as the keys always were
    // The item is the third action of PopupMenu3 and is checked on a first start.
    QCOMPARE(window.windows->Main().ui.PopupMenu3->actions().at(2), item);
    item->trigger();
    QVERIFY(!window.form->Choices().GlobalHotKeys());
    window.form->ui.r->SetSelection(1234, 1234);
    window.Close();
    QVERIFY(QByteArray::fromStdString(window.Read("Ormenta.ini")).contains("GlobalHotKeys=0\n"));
    QCOMPARE(window.Read("Settings.dat"), settings);  // its bytes as before
    QVERIFY(window.Open());
    QVERIFY(!TrayItem(window.form, "GlobalKeys")->isChecked());
    TrayItem(window.form, "GlobalKeys")->trigger();
    window.Close();
    QVERIFY(QByteArray::fromStdString(window.Read("Ormenta.ini")).contains("GlobalHotKeys=1\n"));
    // A damaged file is no harm: the defaults.
    window.Write("Ormenta.ini", std::string("\0\xff\nGlobalHotKeys=maybe\nTreeWidth=-3\n", 34));
    // The literal gets an explicit length because it begins with a NUL byte. Neither setting in it
    // is accepted, so GlobalKeys is checked and the tree has DefaultWidth.
    QVERIFY(window.Open());
    QVERIFY(TrayItem(window.form, "GlobalKeys")->isChecked());
    QCOMPARE(window.form->ui.Splitter1->sizes().at(0), window.form->Tree().DefaultWidth());
  }

  void theTreeShowsTheGospelsWhole() {
    TestWindows window;
    QVERIFY(window.Open());
    ContentsTreeView& tree = window.form->Tree();
    tree.MarkBook("Евангелие от Матфея");
    QTest::qWait(20);
    for (int node : {52, 54, 56, 58}) {
      QTreeWidgetItem* item = tree.Node(node);
      const QRect row = tree.T->visualItemRect(item);
      // Each row's left edge plus a fixed 24 pixels plus the text's width must fit in the
      // viewport.
      const int textRight =
          row.left() + 16 + 8 + QFontMetrics(tree.T->font()).horizontalAdvance(item->text(0));
      QVERIFY2(textRight <= tree.T->viewport()->width(), qPrintable(item->text(0)));
    }
    SaveShot(*window.form, "tree-default-width");
  }

  void sizesTheReaderChoseStayChosen() {
    TestWindows window;
    QVERIFY(window.Open());
    TMainForm* form = window.form;
    // The first pane takes 300 and the second the rest, so the total stays unchanged.
    const int whole = form->ui.Splitter1->sizes().at(0) + form->ui.Splitter1->sizes().at(1);
    form->ui.Splitter1->setSizes({300, whole - 300});
    TTolkovForm& tolkov = window.windows->Tolkov();
    tolkov.ReadTolk(QStringLiteral("Паримии"), "<p>Текст</p>", Qt::white);
    tolkov.move(240, 180);
    tolkov.resize(520, 610);
    MaterialLibrary maps(kBuildDir);
    maps.OpenMap("two", reinterpret_cast<uintptr_t>(form));
    // AdoptMapWindow puts the map under Choices, which is how its size reaches Ormenta.ini.
    form->Choices().AdoptMapWindow(form, "two");
    auto* map = form->findChild<QWidget*>(QStringLiteral("two"), Qt::FindDirectChildrenOnly);
    QVERIFY(map != nullptr);
    map->resize(700, 450);
    QTest::qWait(20);
    tolkov.hide();  // hidden windows are remembered as they were last seen
    window.Close();
    // One line per choice: the tree width, the commentary window as x, y, width and height, and
    // each map by name as width and height.
    const QByteArray options = QByteArray::fromStdString(window.Read("Ormenta.ini"));
    QVERIFY2(options.contains("TreeWidth=300\n"), options.constData());
    QVERIFY2(options.contains("CommentaryWindow=240,180,520,610\n"), options.constData());
    QVERIFY2(options.contains("Map.two=700,450\n"), options.constData());

    QVERIFY(window.Open());
    form = window.form;
    QCOMPARE(form->ui.Splitter1->sizes().at(0), 300);
    TTolkovForm& again = window.windows->Tolkov();
    again.ReadTolk(QStringLiteral("Паримии"), "<p>Текст</p>", Qt::white);
    // The first ReadTolk after a restart uses the saved geometry instead of the default.
    QCOMPARE(again.pos(), QPoint(240, 180));
    QCOMPARE(again.size(), QSize(520, 610));
    maps.OpenMap("two", reinterpret_cast<uintptr_t>(form));
    form->Choices().AdoptMapWindow(form, "two");
    map = form->findChild<QWidget*>(QStringLiteral("two"), Qt::FindDirectChildrenOnly);
    QVERIFY(map != nullptr);
    QCOMPARE(map->size(), QSize(700, 450));
  }

  void theCommentaryFollowsTheFontSizeAndLinksJump() {
    TestWindows window;
    window.Write("Settings.dat", testing::SettingsBytes(0x80000016, 14, 0, 0, 0, 0, 0));
    QVERIFY(window.Open());
    TMainForm* form = window.form;
    TTolkovForm& tolkov = window.windows->Tolkov();
    // The font size from Settings.dat reaches the commentary pane at start, and each change in
    // FontSize follows it.
    QCOMPARE(tolkov.ui.TolR->font().pointSize(), 14);
    form->ui.FontSize->setFocus();
    QTest::keyClick(form->ui.FontSize, Qt::Key_Down);  // 14 to 15
    QCOMPARE(tolkov.ui.TolR->font().pointSize(), 15);

    tolkov.ReadTolk(QStringLiteral("Родословие"), "<p>Исаак родил Иакова <small>(Мф. 1:2)</small></p>",
                    Qt::white);
    // Text loaded after the change uses the new size as the document's default font.
    QCOMPARE(tolkov.ui.TolR->document()->defaultFont().pointSize(), 15);
    const QString html = tolkov.ui.TolR->toHtml();
    const qsizetype at = html.indexOf(QStringLiteral("href=\"ref:"));
    QVERIFY2(at >= 0, qPrintable(html));
    // at + 6 skips the six characters of href=" so that href holds the link itself.
    const QString href = html.mid(at + 6, html.indexOf(u'"', at + 6) - at - 6);
    const uint8_t headBefore = window.state->history.HistoryHead;
    // Emitting anchorClicked acts as a click: the jump moves r and adds one history entry.
    emit tolkov.ui.TolR->anchorClicked(QUrl(href));
    const int32_t linked = form->ui.r->SelStart();
    const QStringList panels = {form->ui.SB[0]->text(), form->ui.SB[1]->text(), form->ui.SB[2]->text()};
    QCOMPARE(panels.at(0), QStringLiteral("Мф."));
    QCOMPARE(window.state->history.HistoryHead, static_cast<uint8_t>(headBefore + 1));  // recorded as a jump
    // As the same reference typed.
    form->ScrollToPlace(0, 0);
    // The typed reference must land on the same position and panels as the link; linked > 0
    // ensures it moved off the start.
    QVERIFY(ShowReference(*window.state, *form, ParseReference("Мф 1:2").reference));
    QCOMPARE(form->ui.r->SelStart(), linked);
    QCOMPARE(QStringList({form->ui.SB[0]->text(), form->ui.SB[1]->text(), form->ui.SB[2]->text()}), panels);
    QVERIFY(linked > 0);

    // The readings index and the genealogy as the libraries give them.
    MaterialLibrary library(kBuildDir);
    for (const auto& [file, entry, least] :
         {std::tuple{"Delmor.so", "_readPril", 70}, std::tuple{"Ravesk.so", "_readChteniya", 300}}) {
      const MaterialOpening opening = library.LoadMaterial(file, entry);
      QCOMPARE(opening.status, MaterialOpening::Status::Text);
      const QString linkedText = QString::fromStdString(LinkReferences(opening.bytes));
      const qsizetype links = linkedText.count(QStringLiteral("href=\"ref:"));
      // Each library text must yield at least the given number of links after LinkReferences.
      qInfo("%s: %lld links", entry, static_cast<long long>(links));
      QVERIFY2(links >= least, entry);
    }
    tolkov.ReadTolk(QStringLiteral("Родословие Иисуса, последовательность евангельских событий и др."),
                    library.LoadMaterial("Delmor.so", "_readPril").bytes, QColor(0xF0, 0xF0, 0xF0));
    // Resized to the first-show size for the screenshot.
    tolkov.resize(664, 415);
    SaveShot(tolkov, "commentary-size-15-links");
  }

  void entriesWithoutTextAreGreyed() {
    const MaterialLibrary library(kBuildDir);
    std::vector<std::string> captions;
    // Captions of every entry that MaterialsWithoutText finds in the built libraries.
    for (int row : MaterialsWithoutText(library)) captions.emplace_back(Materials[row].caption);
    QWidget parent;
    ContentsTreeView tree(&parent);
    tree.ShowWithoutText(captions);
    const QColor text = tree.T->palette().color(QPalette::Text);
    struct Case {
      int node;
      bool greyed;
    };
    // Matthew's commentary holds no text here; the genealogy, the readings
    // index, the books and the maps do.
    for (const Case c : {Case{53, true}, Case{106, true}, Case{113, true}, Case{52, false}, Case{112, false},
                         Case{115, false}, Case{109, false}, Case{1, false}}) {
      QCOMPARE(tree.ShownWithoutText(c.node), c.greyed);
      const QColor shown = tree.Node(c.node)->foreground(0).color();
      // A node is greyed exactly when it has its own foreground that differs from the text colour.
      QVERIFY2((tree.Node(c.node)->data(0, Qt::ForegroundRole).isValid() && shown != text) == c.greyed,
               qPrintable(tree.Node(c.node)->text(0)));
    }
    // Every node shows the caption from ContentsNodes.
    for (int i = 0; i < kContentsNodeCount; ++i)
      QCOMPARE(tree.Node(i)->text(0).toStdString(),
               std::string(ContentsNodes[static_cast<std::size_t>(i)].caption));
    // A new text colour: the grey follows it.
    QPalette palette = tree.T->palette();
    palette.setColor(QPalette::Text, QColor(200, 0, 0));
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    tree.T->setPalette(palette);
    // The grey matches the midpoint of text and base, rounded down: (200 + 255) / 2 = 227 and (0 +
    // 255) / 2 = 127.
    QCOMPARE(tree.Node(53)->foreground(0).color(), QColor(227, 127, 127));

    // What the reader sees.
    TestWindows window;
    QVERIFY(window.Open());
    window.form->Tree().ShowWithoutText(captions);
    window.form->Tree().MarkBook("Евангелие от Матфея");
    for (int node : {52, 54, 56, 58, 108}) window.form->Tree().Node(node)->setExpanded(true);
    // Node 52 is scrolled to the top and the expanded nodes are shown for the screenshot.
    window.form->Tree().T->scrollToItem(window.form->Tree().Node(52), QAbstractItemView::PositionAtTop);
    QTest::qWait(20);
    SaveShot(*window.form, "tree-greyed-entries");
  }
};

QTEST_MAIN(ToolWindowsTest)
#include "ToolWindowsTest.moc"
