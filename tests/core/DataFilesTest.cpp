/*
 * Tests how DataFiles loads and saves Settings.dat and BibleBookmarks.dat in a fresh folder. The
 * cases cover a first start, a round trip that keeps the reserved bytes, empty files, and files
 * that exist but cannot be read: these are named once in a notice and left untouched by the next
 * save. Save failures are checked file by file, with messages in order and the old files kept. A
 * symbolic link stays a link while its target is replaced, and WriteFileAtomically keeps a file's
 * permissions.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#include "core/DataFileFolder.h"
#include "core/settings/ColorValues.h"
#include "core/settings/DataFiles.h"
#include "core/text/Cp1251.h"

namespace ormenta {
namespace {

using testing::DataFileFolder;
using testing::PermissionsBite;

constexpr int32_t kTextLength = 4'000'000;

// Each int is narrowed to one char, so the byte values can be written as numbers.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

// Copies the message views into strings so they can be compared with plain vectors.
std::vector<std::string> Messages(const SavedDataFiles& saved) {
  std::vector<std::string> texts;
  for (std::string_view m : saved.Messages()) texts.emplace_back(m);
  return texts;
}

// The bookmarks message comes first because bookmarks are saved first.
const std::vector<std::string> kBothMessages = {"Не удается записать информацию о закладках",
                                                "Не удается записать информацию о настройках"};

TEST(DataFiles, FreshStartThenCloseWritesTheStartValuesAndNoBookmarks) {
  DataFileFolder folder;
  const DataFiles files(folder.Path().string());
  LoadedDataFiles loaded = files.LoadDataFiles(kTextLength);
  EXPECT_EQ(loaded.settingsState, FileState::kMissing);
  EXPECT_EQ(loaded.bookmarksState, FileState::kMissing);
  // With no bookmarks file, numbering starts at 1.
  EXPECT_EQ(loaded.bookmarks.NextBookmark(), 1);
  EXPECT_EQ(loaded.UnreadableNotice(), "");

  // The text colour starts as the window's text colour, not black: on a dark
  // desktop black text would stand on a dark pane from the second start on.
  CollectSettings(loaded.settings, kStartPaneColor, 9, false, 1234);
  EXPECT_TRUE(Messages(files.SaveDataFiles(loaded.bookmarks, loaded.settings)).empty());
  // Sixteen bytes, all little-endian: the pane colour, the text size 9, a flag byte, two reserved
  // bytes, the text colour, and the number 1234 = 0x04D2, stored as D2 04 00 00.
  EXPECT_EQ(folder.Read("Settings.dat"),
            Bytes({0x16, 0, 0, 0x80, 9, 0, 0, 0, 0x08, 0, 0, 0x80, 0xD2, 0x04, 0, 0}));
  // With no bookmarks, the file is still written, as an empty file.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "BibleBookmarks.dat"));
  EXPECT_EQ(folder.Read("BibleBookmarks.dat"), "");
  EXPECT_EQ(folder.EntryCount(), 2);  // no temporary file left behind
}

TEST(DataFiles, WhatWasSavedIsLoadedAgainAndReservedSurvives) {
  DataFileFolder folder;
  folder.Write("Settings.dat",
               Bytes({0x33, 0x22, 0x11, 0, 26, 2, 0xAB, 0xCD, 0x08, 0, 0, 0x80, 0x10, 0, 0, 0}));
  const DataFiles files(folder.Path().string());
  LoadedDataFiles loaded = files.LoadDataFiles(kTextLength);
  ASSERT_EQ(loaded.settingsState, FileState::kRead);
  EXPECT_EQ(loaded.settings.TextSize, 26);
  // The flag byte read as 2 does not count as on; written back as true, it becomes 1.
  EXPECT_FALSE(ParallelsOn(loaded.settings));

  loaded.bookmarks.Add(500, "Быт. 1  :1");
  loaded.bookmarks.Add(900, "Ин. 3  :16");
  CollectSettings(loaded.settings, RgbColor(1, 2, 3), 30, true, 77);
  ASSERT_TRUE(Messages(files.SaveDataFiles(loaded.bookmarks, loaded.settings)).empty());
  // Bytes 6 and 7 (AB CD), read from the old file, survive the save unchanged.
  EXPECT_EQ(folder.Read("Settings.dat"),
            Bytes({1, 2, 3, 0, 30, 1, 0xAB, 0xCD, 0x08, 0, 0, 0x80, 77, 0, 0, 0}));
  // Two bookmarks give 520 bytes, two whole records.
  EXPECT_EQ(folder.Read("BibleBookmarks.dat").size(), 520u);

  const LoadedDataFiles again = files.LoadDataFiles(kTextLength);
  EXPECT_EQ(again.settings, loaded.settings);
  EXPECT_EQ(again.bookmarks, loaded.bookmarks);
  EXPECT_EQ(again.bookmarks.NextBookmark(), 3);
}

TEST(DataFiles, ClosingAfterAllBookmarksWereDeletedEmptiesTheFile) {
  DataFileFolder folder;
  // Any bytes of a whole number of records load, so three records of filler give three bookmarks.
  folder.Write("BibleBookmarks.dat", std::string(3 * kBookmarkRecordSize, 'x'));
  const DataFiles files(folder.Path().string());
  LoadedDataFiles loaded = files.LoadDataFiles(kTextLength);
  ASSERT_EQ(loaded.bookmarks.Count(), 3);
  // Delete returns false once nothing is left at index 0, so this loop empties the list.
  while (loaded.bookmarks.Delete(0)) {
  }
  ASSERT_TRUE(Messages(files.SaveDataFiles(loaded.bookmarks, loaded.settings)).empty());
  EXPECT_EQ(folder.Read("BibleBookmarks.dat"), "");
  EXPECT_EQ(files.LoadDataFiles(kTextLength).bookmarks.Count(), 0);
}

// An empty file counts as read, and every value falls back to its start value.
TEST(DataFiles, AnEmptySettingsFileGivesTheStartValues) {
  DataFileFolder folder;
  folder.Write("Settings.dat", "");
  const LoadedDataFiles loaded = DataFiles(folder.Path().string()).LoadDataFiles(kTextLength);
  EXPECT_EQ(loaded.settingsState, FileState::kRead);
  EXPECT_EQ(loaded.settings.PaneColor, kStartPaneColor);
  EXPECT_EQ(loaded.settings.TextColor, kStartTextColor);
  EXPECT_EQ(loaded.settings.TextSize, 9);
}

// Files that are there but cannot be read leave the start values and one
// line for the status bar; loading goes on.
TEST(DataFiles, FilesThatCannotBeReadAreNamedOnce) {
  DataFileFolder folder;
  // Folders in place of the files exist but cannot be read as files.
  std::filesystem::create_directory(folder.Path() / "Settings.dat");
  std::filesystem::create_directory(folder.Path() / "BibleBookmarks.dat");
  const LoadedDataFiles loaded = DataFiles(folder.Path().string()).LoadDataFiles(kTextLength);
  EXPECT_EQ(loaded.settingsState, FileState::kUnreadable);
  EXPECT_EQ(loaded.bookmarksState, FileState::kUnreadable);
  // The start values are those of decoding no bytes at all.
  EXPECT_EQ(loaded.settings, SettingsFromBytes("", kTextLength));
  EXPECT_EQ(loaded.bookmarks.Count(), 0);
  EXPECT_EQ(loaded.UnreadableNotice(), "Не удается прочитать Settings.dat и BibleBookmarks.dat");
}

TEST(DataFiles, AFileWithoutReadPermissionIsUnreadable) {
  if (!PermissionsBite()) GTEST_SKIP() << "run as root: a file without read permission is still readable";
  DataFileFolder folder;
  folder.Write("BibleBookmarks.dat", std::string(kBookmarkRecordSize, 'x'));
  std::filesystem::permissions(folder.Path() / "BibleBookmarks.dat", std::filesystem::perms::none);
  const LoadedDataFiles loaded = DataFiles(folder.Path().string()).LoadDataFiles(kTextLength);
  // A missing settings file is not unreadable, so the notice names only the bookmarks.
  EXPECT_EQ(loaded.settingsState, FileState::kMissing);
  EXPECT_EQ(loaded.bookmarksState, FileState::kUnreadable);
  EXPECT_EQ(loaded.UnreadableNotice(), "Не удается прочитать BibleBookmarks.dat");
}

// Each step fails on its own and the other still runs; the messages come
// bookmarks first. What was on disk before stays whole.
enum class Obstacle { kNoFolder, kFolderReadOnly, kFilesReadOnly, kSettingsIsAFolder };

struct FailureCase {
  const char* name;
  Obstacle obstacle;
  std::vector<std::string> messages;
};
// Lets gtest print a parameter by its name instead of as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Sets up one obstacle, saves one new bookmark with text size 12, then checks the messages and
// what is left on disk.
TEST_P(SaveFailureTest, ShowsTheMessagesInOrderAndKeepsTheOldFiles) {
  const Obstacle obstacle = GetParam().obstacle;
  if ((obstacle == Obstacle::kFolderReadOnly || obstacle == Obstacle::kFilesReadOnly) && !PermissionsBite())
    GTEST_SKIP() << "run as root: write permissions do not bind root";
  DataFileFolder folder;
  const std::string oldBookmarks(kBookmarkRecordSize, 'b');
  const std::string oldSettings(kSettingsFileSize, 's');
  std::string where = folder.Path().string();
  switch (obstacle) {
    // The save goes into a subfolder that does not exist, so nothing is created and no entries
    // remain.
    case Obstacle::kNoFolder:
      where = folder / "missing";
      break;
    // Only settings fail here: the bookmarks file gets the new content while the folder named
    // Settings.dat stays.
    case Obstacle::kSettingsIsAFolder:
      folder.Write("BibleBookmarks.dat", oldBookmarks);
      std::filesystem::create_directory(folder.Path() / "Settings.dat");
      break;
    case Obstacle::kFolderReadOnly:  // writable files in a folder that is not
      folder.Write("BibleBookmarks.dat", oldBookmarks);
      folder.Write("Settings.dat", oldSettings);
      // The files themselves stay writable, yet both saves fail, so a save needs to create an
      // entry in the folder and does not write the files in place.
      std::filesystem::permissions(folder.Path(),
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      break;
    case Obstacle::kFilesReadOnly:  // read-only files in a writable folder
      folder.Write("BibleBookmarks.dat", oldBookmarks);
      folder.Write("Settings.dat", oldSettings);
      // A writable folder is not enough either: both saves fail against read-only files.
      for (const char* name : {"BibleBookmarks.dat", "Settings.dat"})
        std::filesystem::permissions(folder.Path() / name, std::filesystem::perms::owner_read);
      break;
  }
  Bookmarks bookmarks;
  bookmarks.Add(1, "new");
  TSettingsRecord settings;
  settings.TextSize = 12;
  EXPECT_EQ(Messages(DataFiles(where).SaveDataFiles(bookmarks, settings)), GetParam().messages);

  // Restores the folder's rights so the files can be read back and counted.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  if (obstacle == Obstacle::kSettingsIsAFolder) {
    EXPECT_EQ(folder.Read("BibleBookmarks.dat"), BookmarksToBytes(bookmarks));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Settings.dat"));
  } else if (obstacle != Obstacle::kNoFolder) {
    EXPECT_EQ(folder.Read("BibleBookmarks.dat"), oldBookmarks);
    EXPECT_EQ(folder.Read("Settings.dat"), oldSettings);
  }
  // Only the two data files remain, so no temporary file is left behind.
  EXPECT_EQ(folder.EntryCount(), obstacle == Obstacle::kNoFolder ? 0 : 2);  // no temporary file left
}

// Each case is named by its name field, both in the test names and, through PrintTo, in failure
// output.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, SaveFailureTest,
    ::testing::Values(FailureCase{"no_folder", Obstacle::kNoFolder, kBothMessages},
                      FailureCase{"folder_read_only", Obstacle::kFolderReadOnly, kBothMessages},
                      FailureCase{"files_read_only", Obstacle::kFilesReadOnly, kBothMessages},
                      FailureCase{"settings_is_a_folder",
                                  Obstacle::kSettingsIsAFolder,
                                  {"Не удается записать информацию о настройках"}}),
    [](const auto& test) { return std::string(test.param.name); });

// A file that is there at start but cannot be read is not replaced at the
// close: its bookmarks or settings are still there for a later start.
enum class Unreadable { kNoReadPermission, kFifo, kTooLarge };

struct UnreadableCase {
  const char* name;
  Unreadable how;
  bool settings;  // which file; the other one is a plain file, read and written
};
void PrintTo(const UnreadableCase& c, std::ostream* os) {
  *os << c.name;
}

class UnreadableFileTest : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFileTest, IsNamedAtStartAndLeftAsItWasAtClose) {
  const UnreadableCase& c = GetParam();
  if (c.how == Unreadable::kNoReadPermission && !PermissionsBite())
    GTEST_SKIP() << "run as root: a file without read permission is still readable";
  DataFileFolder folder;
  const char* name = c.settings ? "Settings.dat" : "BibleBookmarks.dat";
  const char* other = c.settings ? "BibleBookmarks.dat" : "Settings.dat";
  Bookmarks three;
  for (int i = 1; i <= 3; ++i) three.Add(i * 1000, "Быт. " + std::to_string(i) + "  :1");
  // held is what the unreadable file holds: filler for settings, or three real records for
  // bookmarks. It is compared with the file after the save.
  std::string held = c.settings ? std::string(kSettingsFileSize, 's') : BookmarksToBytes(three);
  switch (c.how) {
    case Unreadable::kNoReadPermission:
      folder.Write(name, held);
      // Write-only: the file exists but cannot be opened for reading.
      std::filesystem::permissions(folder.Path() / name, std::filesystem::perms::owner_write);
      break;
    case Unreadable::kFifo:
      // A FIFO holds no content to compare, so held is emptied.
      ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
      held.clear();
      break;
    case Unreadable::kTooLarge:
      // Filler one record past kMaxDataFileSize makes the file too large to load.
      held.resize(kMaxDataFileSize + kBookmarkRecordSize, 'z');
      folder.Write(name, held);
      break;
  }
  const DataFiles files(folder.Path().string());
  // A FIFO without a writer must not hold up the start.
  auto loading = std::async(std::launch::async, [&] { return files.LoadDataFiles(kTextLength); });
  // If loading hangs on the FIFO, opening a non-blocking writer releases the blocked reader so the
  // test can end and report the failure.
  if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    const int writer = ::open((folder / name).c_str(), O_WRONLY | O_NONBLOCK);
    loading.wait();
    if (writer >= 0) ::close(writer);
    FAIL() << "reading " << name << " did not return";
  }
  LoadedDataFiles loaded = loading.get();
  EXPECT_EQ(c.settings ? loaded.settingsState : loaded.bookmarksState, FileState::kUnreadable);
  EXPECT_EQ(loaded.UnreadableNotice(), std::string("Не удается прочитать ") + name);
  // The longer message states that the file will not be overwritten.
  EXPECT_NE(loaded.UnreadableMessage().find("не будет перезаписан"), std::string::npos);

  loaded.bookmarks.Add(5, "Исх. 1  :1");
  // Unread() tells the save which file to leave alone; that file is reported with its "kept"
  // message instead of a write error.
  const SavedDataFiles saved = files.SaveDataFiles(loaded.bookmarks, loaded.settings, loaded.Unread());
  EXPECT_EQ(Messages(saved),
            std::vector<std::string>{std::string(c.settings ? kSettingsKept : kBookmarksKept)});
  std::filesystem::permissions(folder.Path() / name, std::filesystem::perms::owner_all);
  if (c.how == Unreadable::kFifo) {
    EXPECT_EQ(std::filesystem::status(folder.Path() / name).type(), std::filesystem::file_type::fifo);
  } else {
    EXPECT_EQ(folder.Read(name), held);
  }
  // The other file is written normally: its size is that of the new bookmarks or of a settings
  // file.
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / other),
            c.settings ? BookmarksToBytes(loaded.bookmarks).size() : kSettingsFileSize);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    ::testing::Values(UnreadableCase{"bookmarks_without_read_permission", Unreadable::kNoReadPermission,
                                     false},
                      UnreadableCase{"settings_without_read_permission", Unreadable::kNoReadPermission, true},
                      UnreadableCase{"bookmarks_fifo", Unreadable::kFifo, false},
                      UnreadableCase{"settings_fifo", Unreadable::kFifo, true},
                      UnreadableCase{"bookmarks_over_16_mb", Unreadable::kTooLarge, false}),
    [](const auto& test) { return std::string(test.param.name); });

// A data file that is a symbolic link (to a synchronised folder, say) stays a
// link; its target gets the new content, written beside it.
TEST(DataFiles, ALinkedFileStaysALinkAndItsTargetIsReplaced) {
  struct LinkCase {
    const char* name;
    std::string link;    // what Settings.dat points to
    std::string target;  // the file that must get the content, in the folder
  };
  // A relative link, a chain that reaches kept/real.dat through hop.dat, and a dangling link whose
  // target does not yet exist and must be created.
  for (const LinkCase& c :
       {LinkCase{"relative", "kept/real.dat", "kept/real.dat"}, LinkCase{"chain", "hop.dat", "kept/real.dat"},
        LinkCase{"dangling", "kept/new.dat", "kept/new.dat"}}) {
    SCOPED_TRACE(c.name);
    DataFileFolder folder;
    std::filesystem::create_directory(folder.Path() / "kept");
    if (std::string(c.name) != "dangling") folder.Write("kept/real.dat", "old");
    // hop.dat is made in every case, but only the chain case points Settings.dat at it.
    std::filesystem::create_symlink("kept/real.dat", folder.Path() / "hop.dat");
    std::filesystem::create_symlink(c.link, folder.Path() / "Settings.dat");
    TSettingsRecord settings;
    settings.TextSize = 14;
    const SavedDataFiles saved = DataFiles(folder.Path().string()).SaveDataFiles(Bookmarks(), settings);
    EXPECT_TRUE(saved.settingsWritten);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / "Settings.dat"));
    EXPECT_EQ(std::filesystem::read_symlink(folder.Path() / "Settings.dat"), c.link);
    EXPECT_EQ(folder.Read(c.target), SettingsToBytes(settings));
    int entries = 0;  // no temporary file left beside the target
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path() / "kept"))
      ++entries;
    EXPECT_EQ(entries, 1);
  }
}

// Mode 0640 is set first, and WriteFileAtomically returns a false value on success.
TEST(DataFiles, ReplacingAFileKeepsItsPermissions) {
  DataFileFolder folder;
  folder.Write("Settings.dat", std::string(kSettingsFileSize, 's'));
  const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read;
  std::filesystem::permissions(folder.Path() / "Settings.dat", mode);
  ASSERT_FALSE(WriteFileAtomically(folder / "Settings.dat", "new"));
  EXPECT_EQ(folder.Read("Settings.dat"), "new");
  // The replaced file has the old mode, not the new file's default.
  EXPECT_EQ(std::filesystem::status(folder.Path() / "Settings.dat").permissions(), mode);
}

}  // namespace
}  // namespace ormenta
