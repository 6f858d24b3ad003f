#include <gtest/gtest.h>

#include "engine/files/ParsedDocuments.h"

namespace {

using namespace engine;

// A document cache made anew may put another file's document where an earlier one was: what was
// read of the earlier file must not be taken for the new one's.
TEST(ParsedDocumentsTest, WhatWasReadIsFoundByTheDocumentAndItsNameTogether) {
  ParsedDocuments<int> parsed;
  const Value first, second;
  parsed.keep("enemy(2).skel", first, std::make_shared<const int>(2));
  EXPECT_EQ(*parsed.find("enemy(2).skel", first), 2);
  EXPECT_EQ(parsed.find("enemy(3).skel", first), nullptr);
  EXPECT_EQ(parsed.find("enemy(2).skel", second), nullptr);
  parsed.keep("enemy(3).skel", first, std::make_shared<const int>(3));
  EXPECT_EQ(*parsed.find("enemy(3).skel", first), 3);
  EXPECT_EQ(*parsed.find("enemy(2).skel", first), 2);
}

}  // namespace
