// The find field's other ways of searching the Bible (every form of a word,
// е = ё), the words offered when nothing is found, and the chart of matches
// per book opened from the list, driven through their widgets.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "core/ReaderState.h"
#include "core/search/BibleSearch.h"
#include "core/search/CountNoun.h"
#include "core/text/Cp1251.h"
#include "core/words/WordLetters.h"
#include "fixtures/RealText.h"
#include "fixtures/TestWindows.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "platform/Utf8.h"
#include "ui/app/TMainForm.h"
#include "ui/search/BookChart.h"
#include "ui/search/TChartForm.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TGBEdit.h"
#include "ui/search/TListForm.h"

using namespace ormenta;

namespace {

int32_t PlainCount(std::string_view word) {
  BibleSearch s;
  s.Find(testing::RealText(), FindRequest{word, false, -1, -1});
  return s.Result().Count();
}

bool Marked(const TextPane& r, int32_t pos) {
  return r.MarkAt(pos) == QColor(255, 0, 0);
}

}  // namespace

class WordSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    windows_.Create();
    state_ = windows_.state.get();
    main_ = &windows_.windows->Main();
    find_ = &windows_.windows->Find();
    list_ = &windows_.windows->List();
    main_->resize(1000, 700);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    // As the program does after start-up: the index builds while the tests begin.
    state_->wordIndex.Start(state_->text);
  }
  void cleanupTestCase() { windows_.Destroy(); }
  void init() {
    find_->ui.AllForms->setChecked(false);
    find_->ui.YoAsE->setChecked(false);
  }

  void theFieldsMenuOffersBothOptionsOffByDefault() {
    TFindForm fresh(*state_, *main_);
    for (QAction* option : {fresh.ui.AllForms, fresh.ui.YoAsE}) {
      QVERIFY(option->isCheckable());
      QVERIFY(!option->isChecked());
    }
    QCOMPARE(fresh.ui.AllForms->text(), QStringLiteral("Все формы слова"));
    // The items are in the field's own context menu.
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QLineEdit* edit = fresh.ui.E->Edit();
    // The menu deletes itself on closing: its items are read before.
    QList<QAction*> items;
    bool shown = false;
    QTimer::singleShot(0, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        shown = true;
        items = menu->actions();
        menu->close();
      }
    });
    emit edit->customContextMenuRequested(QPoint(5, 5));
    QTRY_VERIFY(shown);
    QVERIFY(items.contains(fresh.ui.AllForms));
    QVERIFY(items.contains(fresh.ui.YoAsE));
    // Kept for the run: toggling sets the options every search reads.
    fresh.ui.AllForms->setChecked(true);
    QVERIFY(state_->searchOptions.allForms);
    fresh.ui.AllForms->setChecked(false);
    QVERIFY(!state_->searchOptions.allForms);
  }

  void everyFormIsListedAndMarkedWhole() {
    find_->ui.AllForms->setChecked(true);
    Search(QStringLiteral("свет"));
    const int32_t count = state_->found.Count();
    QVERIFY(count > PlainCountOfWholeWord());
    QCOMPARE(list_->windowTitle(), Q(CountWithNoun(count, "совпадение", "совпадения", "совпадений")) +
                                       QStringLiteral(" (все формы)"));
    // A longer form («света», «светом») is marked from its first letter to its last.
    int row = 0;
    while (row < count && state_->found.Length(row) == 4) ++row;
    QVERIFY(row < count);
    list_->OpenLine(row);
    const int32_t p = state_->found.Place(row);
    const int32_t length = state_->found.Length(row);
    QCOMPARE(main_->ui.r->SelStart(), p);
    QCOMPARE(main_->ui.r->SelEnd(), p + length);
    QVERIFY(Marked(*main_->ui.r, p));
    QVERIFY(Marked(*main_->ui.r, p + length - 1));
    QVERIFY(!Marked(*main_->ui.r, p + length));

    // Off again: the search as typed, its caption as before.
    find_->ui.AllForms->setChecked(false);
    Search(QStringLiteral("свет"));
    QCOMPARE(state_->found.Count(), PlainCount("свет"));
    QCOMPARE(list_->windowTitle(),
             Q(CountWithNoun(PlainCount("свет"), "совпадение", "совпадения", "совпадений")));
  }

  void eAndYoFindEachOther() {
    find_->ui.YoAsE->setChecked(true);
    Search(QStringLiteral("всё"));
    QCOMPARE(state_->found.Count(), PlainCount("всё") + PlainCount("все"));
    find_->ui.YoAsE->setChecked(false);
    Search(QStringLiteral("всё"));
    QCOMPARE(state_->found.Count(), PlainCount("всё"));
  }

  void nothingFoundOffersCloseWords() {
    Search(QStringLiteral("Вифлием"));
    QCOMPARE(state_->found.Count(), 0);
    QVERIFY(list_->ui.Suggestions->isVisible());
    QVERIFY(list_->ui.Suggestions->text().contains(QStringLiteral("Вифлеем")));
    // Choosing one searches for it.
    emit list_->ui.Suggestions->linkActivated(QStringLiteral("Вифлеем"));
    QCOMPARE(find_->ui.E->Text(), QStringLiteral("Вифлеем"));
    QCOMPARE(state_->found.Count(), PlainCount("Вифлеем"));
    QVERIFY(list_->ui.Suggestions->isHidden());
  }

  void nothingFoundSaysSo() {
    Search(QStringLiteral("абырвалг"));
    QCOMPARE(state_->found.Count(), 0);
    QVERIFY(list_->ui.Suggestions->isVisible());
    QCOMPARE(list_->ui.Suggestions->text(), QStringLiteral("Ничего не найдено"));
    // With words to offer, it says so above them.
    Search(QStringLiteral("Вифлием"));
    QVERIFY(list_->ui.Suggestions->text().startsWith(
        QStringLiteral("Ничего не найдено<br>Возможно, вы искали:")));
  }

  void caseMatchedOffersTheWordInItsOtherCaseFirst() {
    find_->ShowDialog();
    find_->ui.CB1->setChecked(true);
    Search(QStringLiteral("господь"));
    find_->ui.CB1->setChecked(false);
    QCOMPARE(state_->found.Count(), 0);
    const QString text = list_->ui.Suggestions->text();
    const qsizetype first = text.indexOf(QStringLiteral("<a "));
    QVERIFY(first > 0);
    QVERIFY2(text.mid(first).startsWith(QStringLiteral("<a href=\"Господь\">")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Господа")));
  }

  void aChosenWordTakesTheOldMarkOff() {
    Search(QStringLiteral("свет"));
    list_->OpenLine(2);
    const int32_t p = state_->found.Place(2);
    QVERIFY(Marked(*main_->ui.r, p));
    Search(QStringLiteral("Вифлием"));
    emit list_->ui.Suggestions->linkActivated(QStringLiteral("Вифлеем"));
    QVERIFY(state_->found.Count() > 0);
    QVERIFY(!Marked(*main_->ui.r, p));
    QCOMPARE(list_->HighlightLength, 0);
  }

  void theChartCountsTheListAndOpensABooksFirstMatch() {
    Search(QStringLiteral("свет"));
    list_->ListMenuPopup();
    QVERIFY(list_->ui.Distribution->isEnabled());
    list_->ui.Distribution->trigger();
    QVERIFY(list_->Chart != nullptr);
    QVERIFY(list_->Chart->isVisible());
    const BookDistribution& d = list_->Chart->Chart->Distribution();
    // Per book, what the list's lines say.
    std::array<int32_t, kBookCount> perBook{};
    for (int32_t i = 0; i < state_->found.Count(); ++i) ++perBook[state_->found.Ref(i).book - 1u];
    QVERIFY(d.counts == perBook);

    // A bar chosen opens the book's first line of the list.
    const int john = 54;
    QVERIFY(d.counts[john - 1] > 0);
    emit list_->Chart->bookChosen(john);
    const int row = d.firstLine[john - 1];
    QCOMPARE(list_->ui.LB->currentIndex().row(), row);
    QCOMPARE(main_->ui.r->SelStart(), state_->found.Place(row));

    // It follows the next search while open.
    Search(QStringLiteral("тьма"));
    std::array<int32_t, kBookCount> next{};
    for (int32_t i = 0; i < state_->found.Count(); ++i) ++next[state_->found.Ref(i).book - 1u];
    QVERIFY(list_->Chart->Chart->Distribution().counts == next);
    QVERIFY(list_->Chart->Chart->Title().contains(QStringLiteral("тьма")));
    list_->Chart->close();
  }

 private:
  void Search(const QString& text) {
    find_->ui.E->SetText(text);
    find_->B1Click();
  }
  // Whole-word occurrences of «свет» alone, a floor for every form.
  int32_t PlainCountOfWholeWord() {
    const WordIndex& index = state_->wordIndex.Get(state_->text);
    const int32_t form = index.FormId(Utf8ToCp1251("свет"));
    return form < 0 ? 0 : index.Forms()[static_cast<std::size_t>(form)].count;
  }

  testing::TestWindows windows_;
  ReaderState* state_ = nullptr;
  TMainForm* main_ = nullptr;
  TFindForm* find_ = nullptr;
  TListForm* list_ = nullptr;
};

QTEST_MAIN(WordSearchTest)
#include "WordSearchTest.moc"
