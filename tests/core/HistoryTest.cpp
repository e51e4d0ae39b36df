/*
 * Tests a navigation history that stores jump places in numbered slots, with HistoryHead marking
 * the newest slot and HistoryBack how far a walk has stepped back from it. Back and Forward walk
 * the stored places and return nothing past either end, without changing the log. A jump made
 * after walking back goes into the slot after the head, and after slot 255 the log wraps to slot 1
 * while slot 0 keeps the start place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/navigation/History.h"

namespace ormenta {
namespace {

// A recorder's contract: HistoryBack to 0, then PushHistory.
void Jump(History& h, int32_t p) {
  // HistoryBack goes to 0 before the push, which is the order the tests below rely on.
  h.HistoryBack = 0;
  h.PushHistory(p);
}

// Calls Back until it returns nothing, so the list runs from the newest reachable place down to
// the start place.
std::vector<int32_t> WalkBack(History& h) {
  std::vector<int32_t> seen;
  while (auto p = h.Back()) seen.push_back(*p);
  return seen;
}

TEST(History, NothingToWalkBeforeTheFirstJump) {
  History h;
  h.SetStartPlace(500);
  EXPECT_FALSE(h.Back());
  EXPECT_FALSE(h.Forward());
  Jump(h, 10);
  EXPECT_EQ(h.Back(), 500);
  EXPECT_FALSE(h.Back());
  EXPECT_EQ(h.Forward(), 10);
  EXPECT_FALSE(h.Forward());
}

TEST(History, AJumpAfterGoingBackIsAppendedAndKeepsTheRest) {
  History h;
  h.SetStartPlace(0);
  for (int32_t p : {1, 2, 3, 4}) Jump(h, p);  // A B C D in slots 1..4
  h.Back();
  h.Back();    // at B
  Jump(h, 5);  // E
  EXPECT_EQ(h.HistoryHead, 5);
  EXPECT_FALSE(h.Forward());
  EXPECT_EQ(WalkBack(h), (std::vector<int32_t>{4, 3, 2, 1, 0}));
}

TEST(History, WalkingRecordsNothing) {
  History h;
  for (int32_t p : {1, 2, 3, 4}) Jump(h, p);
  const auto before = h.HistoryPlaces;
  h.Back(), h.Back(), h.Back();
  h.Forward(), h.Forward();
  EXPECT_EQ(h.Forward(), 4);
  EXPECT_EQ(h.HistoryPlaces, before);
  EXPECT_EQ(h.HistoryHead, 4);
  EXPECT_EQ(h.HistoryBack, 0);
}

TEST(History, TheLogWrapsToSlotOneAndKeepsTheStartPlace) {
  History h;
  h.SetStartPlace(-7);
  // Jumps 1..255 fill slots 1..255, so the next jump wraps into slot 1 and walking back from there
  // reaches only slot 0.
  for (int32_t p = 1; p <= 255; ++p) Jump(h, p * 10);
  EXPECT_EQ(h.HistoryHead, 255);
  Jump(h, 9999);
  EXPECT_EQ(h.HistoryHead, 1);
  EXPECT_EQ(h.HistoryAt(1), 9999);
  EXPECT_EQ(h.HistoryAt(0), -7);
  EXPECT_EQ(WalkBack(h), (std::vector<int32_t>{-7}));
}

}  // namespace
}  // namespace ormenta
