#include "ui/materials/TTolkovForm.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>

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
    if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.append(QChar(table[byte]));
  }
  return text;
}

QColor ReadableOn(const QColor& background) {
  const QColor text = QGuiApplication::palette().color(QPalette::Text);
  if (ContrastRatio(text, background) >= 3) return text;
  const QColor black(Qt::black), white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace

TTolkovForm::TTolkovForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TolkovForm"));
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  panel1_ = new QFrame(this);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  tolR_ = new CommentaryPane(panel1_);
  tolR_->setObjectName(QStringLiteral("TolR"));
  auto* inner = new QVBoxLayout(panel1_);
  inner->setContentsMargins(1, 1, 1, 1);
  inner->addWidget(tolR_);

  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panel1_, 1);
  layout->addWidget(statusBar1_);

  popupMenu1_ = new QMenu(this);
  popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  n1_ = popupMenu1_->addAction(QStringLiteral("Найти текст"));
  n1_->setObjectName(QStringLiteral("N1"));
  connect(n1_, &QAction::triggered, this, &TTolkovForm::N1Click);
  tolR_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tolR_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu1_->popup(tolR_->viewport()->mapToGlobal(at)); });

  resize(664, 415);
  move(117, 111);
}

void TTolkovForm::N1Click() {
  emit findTextRequested();
}

void TTolkovForm::ReadTolk(const QString& title, std::string_view bytes, const QColor& background) {
  tolR_->SetBackground(background);
  // The pane's text keeps the desktop's colour; only where that colour does
  // not read on the reader's background (a light background chosen on a dark
  // desktop, or the other way round) it takes black or white.
  QPalette palette = tolR_->palette();
  palette.setColor(QPalette::Text, ReadableOn(background));
  tolR_->setPalette(palette);
  show();
  raise();
  activateWindow();
  setWindowTitle(title);
  if (!bytes.empty() && bytes.front() == '<') {
    tolR_->ShowHtml(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
  } else {
    tolR_->ShowPlainText(PlainText(bytes));
  }
}

}  // namespace ormenta
