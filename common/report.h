#pragma once
// Report pieces that tovan and dravo share: the four-line banner, the
// form-factor option code IFF (its messages and the overrides applied after
// every form-factor call) and the header block of "formf.out".
#include <cstdint>
#include <string>

namespace rec {

// Blank-padded copy of text in n characters (cut when longer).
std::string padded(const std::string& text, size_t n);

// The banner's rule (a blank and 39 dashes) and its year-and-version line,
// 40-character text items shared by both programs; tovan's program line.
extern const std::string kBannerRule;
extern const std::string kBannerVersion;
extern const std::string kTovanProgramLine;

// Blank-led banner: rule, program line, year-and-version line, rule, one
// free-format record each. The "#" form puts "#" before each item, so its
// lines read "# ---...", "# -  Program ...".
enum class BannerForm { Blank, Hash };
void writeBanner(int unit, BannerForm form, const std::string& programLine);
// The "#" form of a blank-led item.
std::string hashItem(const std::string& item);

// Form-factor option code: the dipole switch and the code used after the
// report block (a negative code means no dipole fall-off, then its absolute
// value is the code).
struct FormFactorOption {
  int32_t IFF = 0;   // normalised code
  int32_t IDIP = 1;  // 1, or 0 when the deck's code was negative
};

// Settles the code as the "formf.out" block does, without writing.
FormFactorOption settleOption(int32_t IFF);
// The message line of a code (2 to 5) in "formf.out", empty for the others.
std::string optionMessage(int32_t IFF);

// Writes the "formf.out" header block for the reaction label RPIV: a rule,
// the title with the label, the dipole and option messages, a rule, the
// column heads and a closing rule. Returns the settled option.
FormFactorOption writeFormFactorBlock(int unit, const std::string& RPIV, int32_t IFF);
// The standard-output announcement of codes 4 and 5 ("F_1 + k F_2 = 0",
// "-k F_2 /2/M = 0"); nothing for the others.
void announceOption(int unit, int32_t IFF);

// Replaces the returned form factors as the normalised code asks: 2 F1 = 0,
// 3 F2 = 0, 4 F1 = -F2, 5 F1 = F2 = 1e-20 and G1 = 1, 6 G1 = 0.
void applyOverride(int32_t IFF, double& F1, double& F2, double& G1);

}  // namespace rec
