// The typed reference, every form of a word and the words offered, in the
// real windows (offscreen): medians over N runs, in milliseconds, with the
// ratio to the goal. The word index is built first, as after start-up.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <cstdio>
#include <cstdlib>

#include "FindTiming.h"
#include "MedianTime.h"
#include "core/ReaderState.h"
#include "platform/Dialogs.h"
#include "platform/TextPane.h"
#include "ui/app/ReaderWindows.h"
#include "ui/app/TMainForm.h"
#include "ui/navigation/ReferenceField.h"
#include "ui/search/TFindForm.h"
#include "ui/search/TGBEdit.h"
#include "ui/search/TListForm.h"

using namespace ormenta;
using bench::MedianMillis;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
  ReaderState state;
  ReaderWindows windows(state);
  TMainForm& main = windows.Main();
  TFindForm& find = windows.Find();
  TListForm& list = windows.List();
  main.resize(1280, 800);
  main.show();
  Dialogs::TestAnswers answers;
  // The events left over from showing the window are handled before any timing starts.
  state.wordIndex.Get(state.text);
  QCoreApplication::processEvents();

  const char* typed[] = {"Ин 3:16", "1 Кор 13:4-7", "Откр 22:21", "Пс 151", "Быт 1:1"};
  int next = 0;
  ReferenceField& field = *main.Reference;
  // The untimed set-up of each run: opens the field and types the next of five references in turn,
  // so the sixth run types "Ин 3:16" again; only Go is timed.
  const auto typeNext = [&] {
    field.Open();
    field.Field->setText(QString::fromUtf8(typed[next++ % 5]));
  };
  const double jump = MedianMillis(runs, typeNext, [&] { field.Go(); });
  // The goal is 1 ms, so the ratio printed is the median itself.
  std::printf("%-44s median %7.3f ms  (goal 1 ms, ratio %.2f)\n", "reference parsed and jumped", jump, jump);
  const double painted = MedianMillis(runs, typeNext, [&] {
    field.Go();
    main.ui.r->viewport()->repaint();
  });
  std::printf("%-44s median %7.3f ms\n", "  and the pane repainted", painted);

  // Each search sets its text and the all-forms box once, then repeats the same search in every
  // run.
  const struct {
    const char* label;
    const char* text;
    bool allForms;
    double goalMs;
  } searches[] = {
      {"B1Click every form of «свет» to list shown", "свет", true, 20},
      {"B1Click nothing found, «Вифлием» offered", "Вифлием", false, 30},
  };
  for (const auto& s : searches) {
    find.ui.E->SetText(QString::fromUtf8(s.text));
    find.ui.AllForms->setChecked(s.allForms);
    // Each run hides the list and handles pending events first, then times B1Click up to the
    // list's repaint.
    const double ms = bench::B1ClickToListShownMillis(runs, find, list);
    std::printf("%-44s %6d lines  median %7.2f ms  (goal %3.0f ms, ratio %.2f)\n", s.label,
                list.ui.LB->model()->rowCount(), ms, s.goalMs, ms / s.goalMs);
  }
  return 0;
}
