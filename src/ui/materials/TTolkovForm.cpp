/*
 * Shows a material's text in a stay-on-top tool window. ReadTolk colours the pane for the reader's
 * background, then shows either UTF-8 HTML with Bible references made into links, or Windows-1251
 * plain text decoded byte by byte. A click on a linked reference is parsed back and emitted as
 * referenceOpened. The context menu's one item asks for the find dialog through findTextRequested.
 * SetupUi only builds and lays out the widgets; the constructor wires them after it.
 */
#include "ui/materials/TTolkovForm.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "core/references/ReferenceLinks.h"
#include "core/text/Cp1251.h"
#include "platform/CommentaryPane.h"
#include "platform/SystemColors.h"

namespace ormenta {
namespace {

// Windows-1251 to text, CR LF to one line break.
QString PlainText(std::string_view bytes) {
  const auto& table = Cp1251Table();
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // A CR directly followed by LF is skipped, so the pair gives the LF alone; a CR anywhere else
    // is decoded like any other byte.
    if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.append(QChar(table[byte]));
  }
  return text;
}

// Keeps the desktop's text colour when its contrast ratio against background is at least 3.
// Otherwise it picks black or white, whichever contrasts more, with black on a tie.
QColor ReadableOn(const QColor& background) {
  const QColor text = QGuiApplication::palette().color(QPalette::Text);
  if (ContrastRatio(text, background) >= 3) return text;
  const QColor black(Qt::black), white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace

TTolkovForm::TTolkovForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TolkovForm"));
  ui.SetupUi(*this);
  connect(ui.N1, &QAction::triggered, this, &TTolkovForm::N1Click);
  // Escape only hides, so the next ReadTolk reuses this same window.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::hide);  // as every tool window
  connect(ui.TolR, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (const auto reference = ReferenceOfLink(link.toString().toStdString()))
      emit referenceOpened(*reference);
  });
  // A scroll area reports the menu point in its viewport's coordinates, hence the mapping through
  // the viewport rather than the pane.
  connect(ui.TolR, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ui.PopupMenu1->popup(ui.TolR->viewport()->mapToGlobal(at)); });
}

void TTolkovFormUi::SetupUi(QWidget& form) {
  QFont small = form.font();
  small.setPointSize(8);
  form.setFont(small);

  Panel1 = new QFrame(&form);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  TolR = new CommentaryPane(Panel1);
  TolR->setObjectName(QStringLiteral("TolR"));
  auto* inner = new QVBoxLayout(Panel1);
  inner->setContentsMargins(1, 1, 1, 1);
  inner->addWidget(TolR);

  StatusBar1 = new QStatusBar(&form);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(true);

  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1, 1);
  layout->addWidget(StatusBar1);

  PopupMenu1 = new QMenu(&form);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  N1 = PopupMenu1->addAction(QStringLiteral("Найти текст"));
  N1->setObjectName(QStringLiteral("N1"));
  TolR->setContextMenuPolicy(Qt::CustomContextMenu);

  form.resize(664, 415);
  form.move(117, 111);
}

void TTolkovForm::SetTextSize(int points) {
  // Zero or negative sizes are ignored and leave the current font as it is.
  if (points <= 0) return;
  QFont font = ui.TolR->font();
  font.setPointSize(points);
  ui.TolR->setFont(font);
}

void TTolkovForm::N1Click() {
  emit findTextRequested();
}

void TTolkovForm::ReadTolk(const QString& title, std::string_view bytes, const QColor& background) {
  ui.TolR->SetBackground(background);
  // The pane's text keeps the desktop's colour; only where that colour does
  // not read on the reader's background (a light background chosen on a dark
  // desktop, or the other way round) it takes black or white.
  QPalette palette = ui.TolR->palette();
  palette.setColor(QPalette::Text, ReadableOn(background));
  ui.TolR->setPalette(palette);
  show();
  raise();
  activateWindow();
  setWindowTitle(title);
  // Only a first byte of '<' selects the HTML path; empty bytes take the plain path and show an
  // empty pane.
  if (!bytes.empty() && bytes.front() == '<') {
    const std::string linked = LinkReferences(bytes);
    ui.TolR->ShowHtml(QString::fromUtf8(linked.data(), static_cast<qsizetype>(linked.size())));
  } else {
    ui.TolR->ShowPlainText(PlainText(bytes));
  }
}

}  // namespace ormenta
