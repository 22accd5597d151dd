#pragma once
// Report pieces that the programs share: the four-line banner, the messages
// of the form-factor option code IFF, the header block of "formf.out" and the
// rejection of a deck.
#include <cstdint>
#include <string>

#include "common/ffcore.h"

namespace rec {

// A channel of a program: its number and the file connected to it (empty for
// standard output). It stands for its number wherever a channel is asked for.
struct Channel {
  int unit;
  const char* file;
  constexpr operator int() const { return unit; }
};

// Blank-padded copy of text in n characters (cut when longer).
std::string padded(const std::string& text, size_t n);

// The banner's rule (a blank and 39 dashes) and its year-and-version line,
// 40-character text items shared by both programs.
extern const std::string kBannerRule;
extern const std::string kBannerVersion;

// Blank-led banner: rule, program line, year-and-version line, rule, one
// free-format record each. The "#" form puts "#" before each item, so its
// lines read "# ---...", "# -  Program ...".
enum class BannerForm { Blank, Hash };
void writeBanner(int unit, BannerForm form, const std::string& programLine);
// The "#" form of a blank-led item.
std::string hashItem(const std::string& item);

// The message line of a code (2 to 5) in "formf.out", empty for the others.
std::string optionMessage(int32_t IFF);

// Writes the "formf.out" header block for the reaction label RPIV and the
// settled option: a rule, the title with the label, the dipole and option
// messages, a rule, the column heads and a closing rule.
void writeFormFactorBlock(int unit, const std::string& RPIV, const ff::Option& option);
// A deck the program cannot run: the line on standard error as it stands,
// every channel closed and flushed, exit status 2.
[[noreturn]] void rejectDeck(const std::string& line);

// The standard-output announcement of codes 4 and 5 ("F_1 + k F_2 = 0",
// "-k F_2 /2/M = 0"); nothing for the others.
void announceOption(int unit, int32_t IFF);

}  // namespace rec
