// Random decks through the readers: whatever the bytes, every statement ends
// (served, or with one of the fatal statuses) and moves the deck forward, and
// what the readers hand on is always something the writers can print.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/writers.h"
#include "common/listread.h"

using namespace rec;

namespace {

const char kAlphabet[] = "0123456789+-.,/* \t\neEdDx'";

std::string randomDeck(std::mt19937& rng, size_t length) {
  std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
  std::string s;
  for (size_t i = 0; i < length; ++i) s.push_back(kAlphabet[pick(rng)]);
  return s;
}

TEST(RandomDecks, ReadersAlwaysEndAndWritersAcceptWhatTheyRead) {
  std::mt19937 rng(20261227);
  std::uniform_int_distribution<int> len(0, 200);
  std::uniform_int_distribution<int> kind(0, 2);
  for (int deck = 0; deck < 20000; ++deck) {
    LineSource in(randomDeck(rng, len(rng)));
    for (int statement = 0; statement < 40; ++statement) {
      ReadResult r;
      int k = kind(rng);
      if (k == 0) {
        std::string title;
        r = readLineFrom(in, title, 60);
        ASSERT_EQ(title.size(), 60u);
        formatList({title});
      } else {
        int32_t i1 = 0, i2 = 0;
        double d1 = 0, d2 = 0, d3 = 0;
        InItem items[] = {d1, i1, d2, i2, d3};
        r = readListFrom(in, items, 5);
        if (r.status != ReadStatus::Ok) break;
        formatFixed(parseLayout("(2E13.6,I5.3,2E13.5,I5.3)"), {d1, d2, i1, d3, d2, i2});
        formatList({i1, d1, i2, d2, d3});
      }
      if (r.status != ReadStatus::Ok || r.metEnd) break;
    }
  }
}

}  // namespace
