/*
 * Checks that WindowFlags records which tool windows were open when hidden and hands back that
 * list, in one fixed order whatever order they are given in. Restore also reads the flags without
 * clearing them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/desktop/WindowFlags.h"

namespace ormenta {
namespace {

using W = ToolWindow;
using Windows = std::vector<ToolWindow>;

// Sets the slot at each listed window's enum index. An empty list leaves every slot false, since
// `{}` value-initialises the array.
WindowFlags::Visibility Open(const Windows& windows) {
  WindowFlags::Visibility visible{};
  for (ToolWindow w : windows) visible[static_cast<std::size_t>(w)] = true;
  return visible;
}

TEST(WindowFlags, NothingComesBackBeforeTheFirstHiding) {
  EXPECT_EQ(WindowFlags().Restore(), Windows{});
}

// Each row: the windows open at one trip to the tray, and what comes back.
// Rows run in sequence on one set of flags.
TEST(WindowFlags, TripsToTheTray) {
  struct Trip {
    const char* what;
    Windows open;
    Windows back;
  };
  // Every row reuses one flags object, so each Hide must replace the last set. Row two drops kFind
  // from row one, and "none open" must bring back nothing.
  const Trip trips[] = {
      {"find and commentary open", {W::kFind, W::kTolkov}, {W::kFind, W::kTolkov}},
      {"the user closed the find dialog meanwhile", {W::kTolkov}, {W::kTolkov}},
      {"all four, list shown first",
       {W::kTolkov, W::kGoto, W::kFind, W::kList},
       {W::kList, W::kFind, W::kGoto, W::kTolkov}},
      {"none open", {}, {}},
      {"the list alone", {W::kList}, {W::kList}},
  };
  WindowFlags flags;
  for (const Trip& trip : trips) {
    SCOPED_TRACE(trip.what);
    EXPECT_EQ(flags.Hide(Open(trip.open)), trip.back) << "windows hidden";
    EXPECT_EQ(flags.Restore(), trip.back);
  }
}

// Restore only reads the flags, so a second call gives the same list.
TEST(WindowFlags, BringingBackDoesNotClearTheFlags) {
  WindowFlags flags;
  flags.Hide(Open({W::kGoto}));
  EXPECT_EQ(flags.Restore(), Windows{W::kGoto});
  EXPECT_EQ(flags.Restore(), Windows{W::kGoto});
  EXPECT_TRUE(flags.WasVisible(W::kGoto));
  EXPECT_FALSE(flags.WasVisible(W::kFind));
}

}  // namespace
}  // namespace ormenta
