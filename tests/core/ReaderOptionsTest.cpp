/*
 * Tests the reader's options. OptionsText writes a ReaderOptions as "Name=value" lines under a
 * comment line, ParseOptions reads them back, and OptionsFile loads and saves them in a data
 * folder. Parsing is checked line by line: a bad line leaves only its own field at the default.
 * The file tests check that saving leaves the neighbouring data files byte for byte unchanged,
 * replaces a corrupt options file, and leaves a folder standing under the options name alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "core/DataFileFolder.h"
#include "core/settings/DataFiles.h"
#include "core/settings/ReaderOptions.h"

namespace ormenta {
namespace {

using testing::DataFileFolder;

// Values away from the defaults, including a negative window x, show that a round trip keeps them;
// maps[2] is written under the name Map.three.
ReaderOptions Chosen() {
  ReaderOptions o;
  o.globalHotKeys = false;
  o.treeWidth = 231;
  o.commentary = WindowGeometry{-40, 120, 700, 480};
  o.maps[2] = WindowSize{1200, 800};
  return o;
}

TEST(ReaderOptions, WrittenAndReadBack) {
  EXPECT_EQ(ParseOptions(OptionsText(ReaderOptions())), ReaderOptions());
  EXPECT_EQ(ParseOptions(OptionsText(Chosen())), Chosen());
  // For Chosen the text holds exactly its four set values, one per line, after the comment line.
  EXPECT_EQ(OptionsText(Chosen()),
            "# Ormenta: the reader's choices beside Settings.dat\n"
            "GlobalHotKeys=0\nTreeWidth=231\nCommentaryWindow=-40,120,700,480\nMap.three=1200,800\n");
}

// A damaged or strange line costs its own value only; the others are read.
TEST(ReaderOptions, DamagedLinesKeepTheirDefaults) {
  struct Case {
    const char* line;
    bool hotKeys;
    std::optional<int> treeWidth;
    bool commentary;
    bool mapOne;
  };
  // Blanks and a trailing CR around name and value are accepted. Names match case exactly, and a
  // line starting with '#' is ignored. A flag takes only 0 or 1. A width needs plain non-negative
  // digits and is rejected when too large. A window needs exactly four numbers with a non-zero
  // size. Only the known map names are read.
  const Case cases[] = {
      {"GlobalHotKeys=0", false, std::nullopt, false, false},
      {"  GlobalHotKeys = 0 \r", false, std::nullopt, false, false},
      {"GlobalHotKeys=no", true, std::nullopt, false, false},
      {"GlobalHotKeys=2", true, std::nullopt, false, false},
      {"globalhotkeys=0", true, std::nullopt, false, false},  // names match case
      {"# GlobalHotKeys=0", true, std::nullopt, false, false},
      {"TreeWidth=250", true, 250, false, false},
      {"TreeWidth=250px", true, std::nullopt, false, false},
      {"TreeWidth=-5", true, std::nullopt, false, false},
      {"TreeWidth=99999999999999", true, std::nullopt, false, false},
      {"TreeWidth=", true, std::nullopt, false, false},
      {"CommentaryWindow=1,2,300,200", true, std::nullopt, true, false},
      {"CommentaryWindow=1,2,300", true, std::nullopt, false, false},
      {"CommentaryWindow=1,2,300,200,5", true, std::nullopt, false, false},
      {"CommentaryWindow=1,2,0,200", true, std::nullopt, false, false},
      {"Map.one=800,600", true, std::nullopt, false, true},
      {"Map.four=800,600", true, std::nullopt, false, false},
      {"Map.one=800", true, std::nullopt, false, false},
      {"\xff\xfe\x00garbage", true, std::nullopt, false, false},
      {"=", true, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    // Each case line sits between a rejected TreeWidth line and a valid Map.two line. A later
    // valid TreeWidth can still take effect, and a bad line cannot stop the parse.
    const std::string text = "TreeWidth=abc\n" + std::string(c.line) + "\nMap.two=640,480\n";
    const ReaderOptions o = ParseOptions(text);
    EXPECT_EQ(o.globalHotKeys, c.hotKeys) << c.line;
    EXPECT_EQ(o.treeWidth, c.treeWidth) << c.line;
    EXPECT_EQ(o.commentary.has_value(), c.commentary) << c.line;
    EXPECT_EQ(o.maps[0].has_value(), c.mapOne) << c.line;
    EXPECT_EQ(o.maps[1], (WindowSize{640, 480})) << c.line;  // the line after is read whatever came before
  }
}

TEST(OptionsFile, BesideTheDataFilesWhichKeepTheirBytes) {
  DataFileFolder folder;
  // Distinct fill bytes and sizes, so any rewrite of either data file shows.
  const std::string settings(16, '\x07');
  const std::string bookmarks(260, '\x01');
  folder.Write("Settings.dat", settings);
  folder.Write("BibleBookmarks.dat", bookmarks);
  OptionsFile file(folder.Path().string());
  EXPECT_EQ(file.Load(), ReaderOptions());  // missing: the defaults
  // Save returns false once it has written the file; the last test sees true when it cannot write.
  EXPECT_FALSE(file.Save(Chosen()));
  EXPECT_EQ(OptionsFile(folder.Path().string()).Load(), Chosen());
  EXPECT_EQ(folder.Read("Settings.dat"), settings);
  EXPECT_EQ(folder.Read("BibleBookmarks.dat"), bookmarks);
  EXPECT_EQ(folder.EntryCount(), 3);  // no temporary file is left behind
}

TEST(OptionsFile, ACorruptFileGivesTheDefaultsAndIsReplaced) {
  DataFileFolder folder;
  // The length is passed because the content starts with a NUL byte, which would otherwise end the
  // string at once.
  folder.Write("Ormenta.ini", std::string("\0\x01\x02garbage\nTreeWidth=\xd0\n", 20));
  OptionsFile file(folder.Path().string());
  EXPECT_EQ(file.Load(), ReaderOptions());
  EXPECT_FALSE(file.Save(Chosen()));
  EXPECT_EQ(OptionsFile(folder.Path().string()).Load(), Chosen());
}

TEST(OptionsFile, AnUnreadableFileIsLeftAlone) {
  DataFileFolder folder;
  ::mkdir((folder / "Ormenta.ini").c_str(), 0700);  // a folder under the file's name
  // With a folder where the file should be, Load gives the defaults and Save reports failure
  // without removing the folder.
  OptionsFile file(folder.Path().string());
  EXPECT_EQ(file.Load(), ReaderOptions());
  EXPECT_TRUE(file.Save(Chosen()));
  struct stat st {};
  ASSERT_EQ(::stat((folder / "Ormenta.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

}  // namespace
}  // namespace ormenta
