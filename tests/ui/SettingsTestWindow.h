// The main window in a folder of its own, for the data files.
#pragma once
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ReaderState.h"
#include "core/text/Cp1251.h"
#include "ui/app/TMainForm.h"

namespace ormenta::testing {

inline QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// UTF-8 literals as QString, for the tables.
inline QString operator""_q(const char* utf8, std::size_t size) {
  return QString::fromUtf8(utf8, static_cast<qsizetype>(size));
}

inline void PutLE32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Settings.dat's 16 bytes.
inline std::string SettingsBytes(uint32_t paneColor, uint8_t size, uint8_t parallels, uint8_t reserved0,
                                 uint8_t reserved1, uint32_t textColor, int32_t caret) {
  std::string out;
  PutLE32(out, paneColor);
  out.push_back(static_cast<char>(size));
  out.push_back(static_cast<char>(parallels));
  out.push_back(static_cast<char>(reserved0));
  out.push_back(static_cast<char>(reserved1));
  PutLE32(out, textColor);
  PutLE32(out, static_cast<uint32_t>(caret));
  return out;
}

// One 260-byte record; the caption is UTF-8 here, Windows-1251 in the file.
inline std::string BookmarkRecord(int32_t position, std::string_view captionUtf8) {
  std::string out;
  PutLE32(out, static_cast<uint32_t>(position));
  const std::string caption = Utf8ToCp1251(captionUtf8);
  out.push_back(static_cast<char>(caption.size()));
  out += caption;
  out.resize(260, '\0');
  return out;
}

// A temporary current folder with the main window in it; the previous
// current folder comes back at the end.
class SettingsTestWindow {
 public:
  SettingsTestWindow() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~SettingsTestWindow() {
    form.reset();
    QDir::setCurrent(previous_);
  }

  void Write(const char* name, const std::string& bytes) const {
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", name);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  std::string Read(const char* name) const {
    QFile file(QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  QString Path() const { return dir_.path(); }

  // Creates the window (which reads the files) and shows it maximised.
  bool Open() {
    state = std::make_unique<ReaderState>();
    form = std::make_unique<TMainForm>(*state, nullptr);
    form->showMaximized();
    if (!QTest::qWaitForWindowExposed(form.get())) return false;
    QTest::qWait(20);  // the work queued after the first show
    return true;
  }
  // A close request, as the close box makes it; then the window goes.
  void Close() {
    form->close();
    form.reset();
    state.reset();
  }

  std::unique_ptr<ReaderState> state;
  std::unique_ptr<TMainForm> form;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

}  // namespace ormenta::testing
