#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::vector<std::string> Messages(const SavedDataFiles& saved) {
  std::vector<std::string> texts;
  for (std::string_view m : saved.Messages()) texts.emplace_back(m);
  return texts;
}

const std::vector<std::string> kBothMessages = {"Не удается записать информацию о закладках",
                                                "Не удается записать информацию о настройках"};

TEST(DataFiles, FreshStartThenCloseWritesTheStartValuesAndNoBookmarks) {
  DataFileFolder folder;
  const DataFiles files(folder.Path().string());
  LoadedDataFiles loaded = files.LoadDataFiles(kTextLength);
  EXPECT_EQ(loaded.settingsState, FileState::kMissing);
  EXPECT_EQ(loaded.bookmarksState, FileState::kMissing);
  EXPECT_EQ(loaded.settings, TSettingsRecord{});
  EXPECT_EQ(loaded.bookmarks.NextBookmark(), 1);
  EXPECT_EQ(loaded.UnreadableNotice(), "");

  CollectSettings(loaded.settings, kStartPaneColor, 9, false, 1234);
  EXPECT_TRUE(Messages(files.SaveDataFiles(loaded.bookmarks, loaded.settings)).empty());
  EXPECT_EQ(folder.Read("Settings.dat"), Bytes({0x16, 0, 0, 0x80, 9, 0, 0, 0, 0, 0, 0, 0, 0xD2, 0x04, 0, 0}));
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
  EXPECT_FALSE(ParallelsOn(loaded.settings));

  loaded.bookmarks.Add(500, "Быт. 1  :1");
  loaded.bookmarks.Add(900, "Ин. 3  :16");
  CollectSettings(loaded.settings, RgbColor(1, 2, 3), 30, true, 77);
  ASSERT_TRUE(Messages(files.SaveDataFiles(loaded.bookmarks, loaded.settings)).empty());
  EXPECT_EQ(folder.Read("Settings.dat"),
            Bytes({1, 2, 3, 0, 30, 1, 0xAB, 0xCD, 0x08, 0, 0, 0x80, 77, 0, 0, 0}));
  EXPECT_EQ(folder.Read("BibleBookmarks.dat").size(), 520u);

  const LoadedDataFiles again = files.LoadDataFiles(kTextLength);
  EXPECT_EQ(again.settings, loaded.settings);
  EXPECT_EQ(again.bookmarks, loaded.bookmarks);
  EXPECT_EQ(again.bookmarks.NextBookmark(), 3);
}

TEST(DataFiles, ClosingAfterAllBookmarksWereDeletedEmptiesTheFile) {
  DataFileFolder folder;
  folder.Write("BibleBookmarks.dat", std::string(3 * kBookmarkRecordSize, 'x'));
  const DataFiles files(folder.Path().string());
  LoadedDataFiles loaded = files.LoadDataFiles(kTextLength);
  ASSERT_EQ(loaded.bookmarks.Count(), 3);
  while (loaded.bookmarks.Delete(0)) {
  }
  ASSERT_TRUE(Messages(files.SaveDataFiles(loaded.bookmarks, loaded.settings)).empty());
  EXPECT_EQ(folder.Read("BibleBookmarks.dat"), "");
  EXPECT_EQ(files.LoadDataFiles(kTextLength).bookmarks.Count(), 0);
}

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
  std::filesystem::create_directory(folder.Path() / "Settings.dat");
  std::filesystem::create_directory(folder.Path() / "BibleBookmarks.dat");
  const LoadedDataFiles loaded = DataFiles(folder.Path().string()).LoadDataFiles(kTextLength);
  EXPECT_EQ(loaded.settingsState, FileState::kUnreadable);
  EXPECT_EQ(loaded.bookmarksState, FileState::kUnreadable);
  EXPECT_EQ(loaded.settings, TSettingsRecord{});
  EXPECT_EQ(loaded.bookmarks.Count(), 0);
  EXPECT_EQ(loaded.UnreadableNotice(), "Не удается прочитать Settings.dat и BibleBookmarks.dat");
}

TEST(DataFiles, AFileWithoutReadPermissionIsUnreadable) {
  if (!PermissionsBite()) GTEST_SKIP() << "run as root: a file without read permission is still readable";
  DataFileFolder folder;
  folder.Write("BibleBookmarks.dat", std::string(kBookmarkRecordSize, 'x'));
  std::filesystem::permissions(folder.Path() / "BibleBookmarks.dat", std::filesystem::perms::none);
  const LoadedDataFiles loaded = DataFiles(folder.Path().string()).LoadDataFiles(kTextLength);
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
void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailureTest, ShowsTheMessagesInOrderAndKeepsTheOldFiles) {
  const Obstacle obstacle = GetParam().obstacle;
  if ((obstacle == Obstacle::kFolderReadOnly || obstacle == Obstacle::kFilesReadOnly) && !PermissionsBite())
    GTEST_SKIP() << "run as root: write permissions do not bind root";
  DataFileFolder folder;
  const std::string oldBookmarks(kBookmarkRecordSize, 'b');
  const std::string oldSettings(kSettingsFileSize, 's');
  std::string where = folder.Path().string();
  switch (obstacle) {
    case Obstacle::kNoFolder:
      where = folder / "missing";
      break;
    case Obstacle::kSettingsIsAFolder:
      folder.Write("BibleBookmarks.dat", oldBookmarks);
      std::filesystem::create_directory(folder.Path() / "Settings.dat");
      break;
    case Obstacle::kFolderReadOnly:  // writable files in a folder that is not
      folder.Write("BibleBookmarks.dat", oldBookmarks);
      folder.Write("Settings.dat", oldSettings);
      std::filesystem::permissions(folder.Path(),
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      break;
    case Obstacle::kFilesReadOnly:  // read-only files in a writable folder
      folder.Write("BibleBookmarks.dat", oldBookmarks);
      folder.Write("Settings.dat", oldSettings);
      for (const char* name : {"BibleBookmarks.dat", "Settings.dat"})
        std::filesystem::permissions(folder.Path() / name, std::filesystem::perms::owner_read);
      break;
  }
  Bookmarks bookmarks;
  bookmarks.Add(1, "new");
  TSettingsRecord settings;
  settings.TextSize = 12;
  EXPECT_EQ(Messages(DataFiles(where).SaveDataFiles(bookmarks, settings)), GetParam().messages);

  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
  if (obstacle == Obstacle::kSettingsIsAFolder) {
    EXPECT_EQ(folder.Read("BibleBookmarks.dat"), BookmarksToBytes(bookmarks));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "Settings.dat"));
  } else if (obstacle != Obstacle::kNoFolder) {
    EXPECT_EQ(folder.Read("BibleBookmarks.dat"), oldBookmarks);
    EXPECT_EQ(folder.Read("Settings.dat"), oldSettings);
  }
  EXPECT_EQ(folder.EntryCount(), obstacle == Obstacle::kNoFolder ? 0 : 2);  // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, SaveFailureTest,
    ::testing::Values(FailureCase{"no_folder", Obstacle::kNoFolder, kBothMessages},
                      FailureCase{"folder_read_only", Obstacle::kFolderReadOnly, kBothMessages},
                      FailureCase{"files_read_only", Obstacle::kFilesReadOnly, kBothMessages},
                      FailureCase{"settings_is_a_folder",
                                  Obstacle::kSettingsIsAFolder,
                                  {"Не удается записать информацию о настройках"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DataFiles, ReplacingAFileKeepsItsPermissions) {
  DataFileFolder folder;
  folder.Write("Settings.dat", std::string(kSettingsFileSize, 's'));
  const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read;
  std::filesystem::permissions(folder.Path() / "Settings.dat", mode);
  ASSERT_FALSE(WriteFileAtomically(folder / "Settings.dat", "new"));
  EXPECT_EQ(folder.Read("Settings.dat"), "new");
  EXPECT_EQ(std::filesystem::status(folder.Path() / "Settings.dat").permissions(), mode);
}

}  // namespace
}  // namespace ormenta
