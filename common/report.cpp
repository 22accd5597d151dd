/*
 * Composes the report text shared by the programs and hands it to the record layer line by line.
 * Apart from the rejection, which uses a fixed layout, lines go out as free-format records on the
 * channel the caller names.
 */
#include "common/report.h"

#include <cstdlib>

#include "common/records.h"

namespace rec {

// The result has exactly n characters: "abc" with n = 5 gains two blanks, with n = 2 it becomes
// "ab".
std::string padded(const std::string& text, size_t n) {
  std::string s = text.substr(0, n);
  s.resize(n, ' ');
  return s;
}

const std::string kBannerRule = " " + std::string(39, '-');
// The text has 19 characters, so 21 blanks follow to match the length of the rule.
const std::string kBannerVersion = padded(" -  Current v. 2.01", 40);

std::string hashItem(const std::string& item) { return "#" + item; }

void writeBanner(int unit, BannerForm form, const std::string& programLine) {
  auto line = [&](const std::string& item) {
    if (form == BannerForm::Hash)
      writeList(unit, {hashItem(item)});
    else
      writeList(unit, {item});
  };
  line(kBannerRule);
  line(programLine);
  line(kBannerVersion);
  line(kBannerRule);
}

std::string optionMessage(int32_t IFF) {
  switch (IFF) {
    case 2: return " F1 set to 0 in the calculation";
    case 3: return " F2 set to 0 in the calculation";
    case 4: return " F1+kF2 set to 0 in the calc.";
    case 5: return " F1=F2=0 only G1=1 enters";
    default: return std::string();
  }
}

void writeFormFactorBlock(int unit, const std::string& RPIV, const ff::Option& option) {
  writeList(unit, {std::string(38, '-')});
  writeList(unit, {" Factores de Forma para el caso", RPIV});
  if (option.IDIP == 0) writeList(unit, {"dipole dependence set to 1"});
  std::string msg = optionMessage(option.IFF);
  // Codes without a message add no line, so the block's length depends on the option.
  if (!msg.empty()) writeList(unit, {msg});
  writeList(unit, {std::string(39, '-')});
  writeList(unit, {" qnu2 (fm-2)     ff1     ff2        G1      fcoup   ", "  gm/ge     test "});
  writeList(unit, {std::string(53, '-')});
}

void rejectDeck(const std::string& line) {
  // Written while channel 0 is still open; closeAll then closes every channel before the exit.
  writeFixed(0, "(A)", {line});
  closeAll();
  std::exit(2);
}

void announceOption(int unit, int32_t IFF) {
  if (IFF == 4) writeList(unit, {"F_1 + k F_2 = 0"});
  if (IFF == 5) writeList(unit, {"-k F_2 /2/M = 0"});
}

}  // namespace rec
