/*
 * Checks that removeFromVector erases the first equal element, keeps the order of the rest and
 * returns whether it found one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KGEBridge/RemoveFromVector.h"

TEST(RemoveFromVector, removesOnlyTheFirstOccurrenceKeepingTheOrder) {
  std::vector<int> values{4, 7, 1, 7, 9};
  EXPECT_TRUE(removeFromVector(values, 7));
  EXPECT_EQ((std::vector<int>{4, 1, 7, 9}), values);
}

TEST(RemoveFromVector, absentValueLeavesTheVectorAlone) {
  std::vector<int> values{4, 1};
  EXPECT_FALSE(removeFromVector(values, 3));
  EXPECT_EQ((std::vector<int>{4, 1}), values);
  std::vector<int> empty;
  EXPECT_FALSE(removeFromVector(empty, 0));
}

TEST(RemoveFromVector, worksOnPointers) {
  int a = 0, b = 0;
  std::vector<int*> pointers{&a, &b, &a};
  // Pointers are compared by address: a and b both hold 0, yet only the first &a goes.
  EXPECT_TRUE(removeFromVector(pointers, &a));
  EXPECT_EQ((std::vector<int*>{&b, &a}), pointers);
  EXPECT_FALSE(removeFromVector(pointers, static_cast<int*>(nullptr)));
}
