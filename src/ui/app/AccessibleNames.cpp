#include "ui/app/AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>
#include <string_view>
#include <utility>

#include "platform/Utf8.h"

namespace ormenta {
namespace {

// One control: the object name of its top-level window (empty: any window),
// its own object name, then what a screen reader says. An empty name leaves
// Qt's own (a label's text, a button's caption); an empty description takes
// the control's tool tip.
struct Entry {
  std::string_view window;
  std::string_view object;
  std::string_view name;
  std::string_view description;
};

constexpr Entry kEntries[] = {
    // The main window.
    {"MainForm", "ToolBar1", "Панель инструментов", ""},
    {"MainForm", "Undo", "Назад", ""},
    {"MainForm", "Redo", "Вперед", ""},
    {"MainForm", "ToolButton1", "Найти текст", ""},
    {"MainForm", "ToolButton11", "Перейти к стиху", ""},
    {"MainForm", "ToolButton2", "Предыдущая глава", ""},
    {"MainForm", "ToolButton4", "Следующая глава", ""},
    {"MainForm", "ToolButton6", "Закладки", ""},
    {"MainForm", "ToolButton8", "Копировать", ""},
    {"MainForm", "FontSize", "Размер шрифта", ""},
    {"MainForm", "ToolButton13", "Настройки", "Настройки: цвет фона и цвет шрифта"},
    {"MainForm", "ParalBut", "Параллельные места", ""},
    {"MainForm", "ToolButton3", "О программе", ""},
    {"MainForm", "ToolButton5", "Выход", ""},
    {"MainForm", "T", "Содержание",
     "Книги Библии, толкования и дополнительные тексты; Enter открывает выбранную строку"},
    {"MainForm", "Prl", "Параллельные места",
     "Места, параллельные стиху у курсора; последняя строка возвращает к этому стиху"},
    {"MainForm", "r", "Текст Библии",
     "Клавиша Menu или Shift+F10 открывает меню: поиск, переход, закладки, копирование стиха"},
    {"MainForm", "Zakl", "Закладки", "Вкладки закладок; клавиша Menu или Shift+F10 открывает их меню"},
    {"MainForm", "SB0", "", "Книга"},
    {"MainForm", "SB1", "", "Глава"},
    {"MainForm", "SB2", "", "Стих"},
    {"MainForm", "SB3", "", "Примечание"},
    {"MainForm", "PopupMenu1", "Меню текста", ""},
    {"MainForm", "PopupMenu2", "Меню закладок", ""},
    {"MainForm", "PopupMenu3", "Меню значка", ""},
    {"MainForm", "PopupMenu4", "Цвета", ""},
    // The find dialog; its search field is the line edit inside E.
    {"FindForm", "E", "Искать текст", ""},
    {"FindForm", "Edit", "Искать текст", "Текст для поиска; Enter начинает поиск"},
    {"FindForm", "B1", "Найти", "Найти текст в Библии или в выбранном интервале книг"},
    {"FindForm", "B2", "Отмена", "Закрыть окно поиска"},
    {"FindForm", "CB1", "С учётом регистра", "Различать прописные и строчные буквы"},
    {"FindForm", "B3", "Интервал поиска", "Показать или скрыть выбор интервала книг"},
    {"FindForm", "GB", "Интервал поиска", ""},
    {"FindForm", "Ot_", "От книги", "Первая книга интервала поиска"},
    {"FindForm", "Do_", "До книги", "Последняя книга интервала поиска"},
    // The found-words list.
    {"ListForm", "LB", "Найденные места", "Места, где найден текст; выбор строки переходит к месту"},
    // The go-to dialog.
    {"GotoForm", "kniga", "Книга", "Книга, к которой перейти"},
    {"GotoForm", "glava", "Глава", "Глава выбранной книги"},
    {"GotoForm", "stih", "Стих", "Стих выбранной главы"},
    {"GotoForm", "GO", "Перейти", "Перейти к выбранному стиху"},
    {"GotoForm", "BitBtn2", "Отмена", "Закрыть окно без перехода"},
    // The commentary window.
    {"TolkovForm", "TolR", "Текст материала",
     "Толкование или дополнительный текст; клавиша Menu или Shift+F10 открывает меню поиска"},
    {"TolkovForm", "PopupMenu1", "Меню текста материала", ""},
    // The help window.
    {"HelpWindow", "HelpText", "Справка", ""},
    // Qt's own: the button that shows a tool bar's buttons that do not fit.
    {"", "qt_toolbar_ext_button", "Другие кнопки", "Кнопки, которым не хватило места на панели"},
};

const Entry* Find(const QString& window, const QString& object) {
  if (object.isEmpty()) return nullptr;
  for (const Entry& entry : kEntries) {
    if ((entry.window.empty() || Q(entry.window) == window) && Q(entry.object) == object) return &entry;
  }
  return nullptr;
}

// The object name of the window a control finally belongs to: a menu or a
// field inside a frame answers for the window that owns it.
QString OwnerName(const QWidget& widget) {
  const QWidget* top = &widget;
  while (top->parentWidget() != nullptr) top = top->parentWidget();
  return top->objectName();
}

// Controls without an object name of their own, known by their kind and
// where they stand.
QString NameByKind(const QWidget& widget) {
  if (qobject_cast<const QStatusBar*>(&widget) != nullptr) return QStringLiteral("Строка состояния");
  QWidget* parent = widget.parentWidget();
  if (parent == nullptr) return {};
  // An editable list's typing field is named after the list.
  if (qobject_cast<const QLineEdit*>(&widget) != nullptr && qobject_cast<QComboBox*>(parent) != nullptr) {
    return parent->accessibleName();
  }
  // A field's clear button.
  if (const auto* button = qobject_cast<const QToolButton*>(&widget);
      button != nullptr && qobject_cast<QLineEdit*>(parent) != nullptr) {
    return QStringLiteral("Очистить поле");
  }
  // The bookmark strip's scroll arrows.
  if (const auto* button = qobject_cast<const QToolButton*>(&widget);
      button != nullptr && parent->inherits("ormenta::TabStrip")) {
    if (button->arrowType() == Qt::LeftArrow) return QStringLiteral("Закладки левее");
    if (button->arrowType() == Qt::RightArrow) return QStringLiteral("Закладки правее");
  }
  return {};
}

void Name(QWidget& widget) {
  const Entry* entry = Find(OwnerName(widget), widget.objectName());
  if (entry != nullptr && !entry->name.empty() && widget.accessibleName().isEmpty()) {
    widget.setAccessibleName(Q(entry->name));
  }
  if (entry == nullptr && widget.accessibleName().isEmpty()) {
    if (const QString name = NameByKind(widget); !name.isEmpty()) widget.setAccessibleName(name);
  }
  QString description = entry != nullptr ? Q(entry->description) : QString();
  // A hint may be set on two lines; it is read as one.
  if (description.isEmpty()) description = widget.toolTip().simplified();
  if (!description.isEmpty() && widget.accessibleDescription().isEmpty()) {
    widget.setAccessibleDescription(description);
  }
}

// A status bar panel reads what it shows; while it shows nothing, it says
// what it is for, so that an empty chapter panel is heard as "Глава" and not
// skipped. The label reports its own text changes (NameChanged), so the
// screen reader hears each new place.
class StatusPanel : public QAccessibleWidget {
 public:
  explicit StatusPanel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    switch (t) {
      case QAccessible::Name:
        if (!label->accessibleName().isEmpty()) return label->accessibleName();
        if (QString shown = label->text().simplified(); !shown.isEmpty()) return shown;
        return label->accessibleDescription();
      case QAccessible::Description:
        return label->accessibleDescription();
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

// Qt's own interface of a control, asked for once and answering everything,
// with what a screen reader misses added:
// - a focus action where Qt offers none (item views, combo boxes) or offers
//   one that does nothing (group boxes), so that grabFocus works on the
//   contents tree, the lists, the drop-down lists and the search field;
// - the window role for a plain widget made a window of its own (the
//   commentary, help, list and chart windows), which Qt reads as a filler;
//   its name is the window's title.
// Qt's interface stays registered under its own id, released with this one.
class Amended : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  Amended(QWidget* widget, QAccessibleInterface* qts) : widget_(widget), qtsId_(QAccessible::uniqueId(qts)) {}

  bool isValid() const override { return Qts() != nullptr && Qts()->isValid(); }
  QObject* object() const override { return widget_; }
  QWindow* window() const override { return Qts() != nullptr ? Qts()->window() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return Qts() != nullptr ? Qts()->relations(match)
                            : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
  }
  QAccessibleInterface* focusChild() const override {
    return Qts() != nullptr ? Qts()->focusChild() : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return Qts() != nullptr ? Qts()->childAt(x, y) : nullptr;
  }
  QAccessibleInterface* parent() const override { return Qts() != nullptr ? Qts()->parent() : nullptr; }
  QAccessibleInterface* child(int index) const override {
    return Qts() != nullptr ? Qts()->child(index) : nullptr;
  }
  int childCount() const override { return Qts() != nullptr ? Qts()->childCount() : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return Qts() != nullptr ? Qts()->indexOfChild(child) : -1;
  }
  QString text(QAccessible::Text t) const override { return Qts() != nullptr ? Qts()->text(t) : QString(); }
  void setText(QAccessible::Text t, const QString& text) override {
    if (Qts() != nullptr) Qts()->setText(t, text);
  }
  QRect rect() const override { return Qts() != nullptr ? Qts()->rect() : QRect(); }
  QAccessible::Role role() const override {
    const QAccessible::Role role = Qts() != nullptr ? Qts()->role() : QAccessible::Client;
    return role == QAccessible::Client && widget_ != nullptr && widget_->isWindow() ? QAccessible::Window
                                                                                    : role;
  }
  // Qt's item views report no state of their own: the focus is added here
  // as every other control reports it.
  QAccessible::State state() const override {
    QAccessible::State state = Qts() != nullptr ? Qts()->state() : QAccessible::State();
    if (widget_ != nullptr) {
      if (widget_->focusPolicy() != Qt::NoFocus) state.focusable = true;
      if (widget_->hasFocus()) state.focused = true;
      if (!widget_->isVisible()) state.invisible = true;
      if (!widget_->isEnabled()) state.disabled = true;
    }
    return state;
  }
  QColor foregroundColor() const override { return Qts() != nullptr ? Qts()->foregroundColor() : QColor(); }
  QColor backgroundColor() const override { return Qts() != nullptr ? Qts()->backgroundColor() : QColor(); }
  void virtual_hook(int id, void* data) override {
    if (Qts() != nullptr) Qts()->virtual_hook(id, data);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return Qts() != nullptr ? Qts()->interface_cast(type) : nullptr;
  }

  QStringList actionNames() const override {
    QStringList names = QtsActions() != nullptr ? QtsActions()->actionNames() : QStringList();
    if (widget_ != nullptr && widget_->isEnabled() && widget_->focusPolicy() != Qt::NoFocus &&
        !names.contains(setFocusAction())) {
      names << setFocusAction();
    }
    return names;
  }
  void doAction(const QString& name) override {
    if (name != setFocusAction()) {
      if (QtsActions() != nullptr) QtsActions()->doAction(name);
      return;
    }
    if (widget_ == nullptr || !widget_->isEnabled()) return;
    // The focus goes where the reader asked, in whichever of the program's
    // windows the control stands.
    if (!widget_->window()->isActiveWindow()) widget_->window()->activateWindow();
    widget_->setFocus(Qt::OtherFocusReason);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return QtsActions() != nullptr ? QtsActions()->keyBindingsForAction(name) : QStringList();
  }
  QString localizedActionName(const QString& name) const override {
    return QtsActions() != nullptr && name != setFocusAction()
               ? QtsActions()->localizedActionName(name)
               : QAccessibleActionInterface::localizedActionName(name);
  }
  QString localizedActionDescription(const QString& name) const override {
    return QtsActions() != nullptr && name != setFocusAction()
               ? QtsActions()->localizedActionDescription(name)
               : QAccessibleActionInterface::localizedActionDescription(name);
  }

 protected:
  ~Amended() override { QAccessible::deleteAccessibleInterface(qtsId_); }

 private:
  // Looked up by id each time: at exit the cache may delete Qt's first.
  QAccessibleInterface* Qts() const { return QAccessible::accessibleInterface(qtsId_); }
  QAccessibleActionInterface* QtsActions() const {
    return Qts() != nullptr ? Qts()->actionInterface() : nullptr;
  }

  QPointer<QWidget> widget_;
  QAccessible::Id qtsId_;
};

// The control whose interface is being asked of Qt, for Amended.
QObject* askingQt = nullptr;

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType() || object == askingQt) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("QLabel")) {
    auto* label = static_cast<QLabel*>(widget);
    if (qobject_cast<QStatusBar*>(label->parentWidget()) == nullptr) return nullptr;
    return new StatusPanel(label);
  }
  const bool amend = (className == QLatin1String("QWidget") && widget->isWindow()) ||
                     className == QLatin1String("QTreeView") || className == QLatin1String("QListView") ||
                     className == QLatin1String("QTableView") || className == QLatin1String("QComboBox") ||
                     className == QLatin1String("QGroupBox");
  if (!amend) return nullptr;
  // Qt's factory answers this nested question (and none for a widget being
  // destroyed); the answer is kept in Qt's cache and wrapped here.
  QObject* const outer = std::exchange(askingQt, object);
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
  askingQt = outer;
  return qts != nullptr ? new Amended(widget, qts) : nullptr;
}

// Shift+F10 asks for the context menu of the control with the focus, at its
// caret where it has one, as the Menu key does through the platform.
bool OpenContextMenu(QWidget* target) {
  if (target == nullptr || !target->isEnabled() || QApplication::activePopupWidget() != nullptr) return false;
  QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  if (!target->rect().contains(at)) at = target->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QCoreApplication::sendEvent(target, &request);
  return true;
}

}  // namespace

void AccessibleNames::Install(QApplication& app) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
  app.installEventFilter(new AccessibleNames(&app));
}

void AccessibleNames::Apply(QWidget& window) {
  Name(window);
  for (QWidget* child : window.findChildren<QWidget*>()) Name(*child);
}

bool AccessibleNames::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->isWindow()) {
      Apply(*widget);
    }
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier &&
        watched == QApplication::focusWidget()) {
      return OpenContextMenu(QApplication::focusWidget());
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ormenta
