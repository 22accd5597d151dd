// The banner, the messages of the form-factor option code and the "formf.out" block, written
// to files of a fresh temporary directory and compared line by line with the
// texts the reports must hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/records.h"
#include "tests/common/files.h"
#include "common/report.h"

namespace fs = std::filesystem;

namespace {

class ReportFiles : public ScratchDir {
 protected:
  // What write leaves in a fresh file (a file opened and never written
  // keeps its old contents, so each call starts without one).
  std::string written(const std::function<void()>& write) {
    fs::remove("r.out");
    rec::open(21, "r.out", false);
    write();
    rec::close(21);
    return slurp("r.out");
  }
};

const std::string kRule = std::string(39, '-');
const std::string kTovanLine = rec::padded(" -  Program - TOVAN -", 40);

TEST_F(ReportFiles, BannerInBothForms) {
  // Each item is a 40-character text; a free-format record puts a blank in
  // front of the text that starts the line.
  EXPECT_EQ(written([] { rec::writeBanner(21, rec::BannerForm::Blank, kTovanLine); }),
            "  " + kRule + "\n"
            "  -  Program - TOVAN -                   \n"
            "  -  Current v. 2.01                     \n"
            "  " + kRule + "\n");
  EXPECT_EQ(written([] { rec::writeBanner(21, rec::BannerForm::Hash, kTovanLine); }),
            " # " + kRule + "\n"
            " # -  Program - TOVAN -                   \n"
            " # -  Current v. 2.01                     \n"
            " # " + kRule + "\n");
  EXPECT_EQ(rec::kBannerRule.size(), 40u);
  EXPECT_EQ(rec::kBannerVersion.size(), 40u);
  // Another program passes its own program line.
  std::string other = written(
      [] { rec::writeBanner(21, rec::BannerForm::Hash, " -  Program - VORTALIS-  P.K. ZORVE -"); });
  EXPECT_NE(other.find("\n # -  Program - VORTALIS-  P.K. ZORVE -\n"), std::string::npos);
}

const char* const kHeads =
    "  qnu2 (fm-2)     ff1     ff2        G1      fcoup     gm/ge     test \n";

TEST_F(ReportFiles, FormFactorBlockMessages) {
  const std::string label = "  (e,e'p)           ";
  const std::string top = " " + std::string(38, '-') + "\n  Factores de Forma para el caso  (e,e'p)           \n";
  const std::string bottom = " " + std::string(39, '-') + "\n" + kHeads + " " + std::string(53, '-') + "\n";
  struct Case {
    int32_t IFF;
    std::string messages;
    int32_t IFFafter, IDIP;
  } cases[] = {
      {-4, " dipole dependence set to 1\n  F1+kF2 set to 0 in the calc.\n", 4, 0},
      {-6, " dipole dependence set to 1\n", 6, 0},
      {2, "  F1 set to 0 in the calculation\n", 2, 1},
      {3, "  F2 set to 0 in the calculation\n", 3, 1},
      {5, "  F1=F2=0 only G1=1 enters\n", 5, 1},
      {0, "", 0, 1},
      {7, "", 7, 1},
  };
  for (const Case& c : cases) {
    const ff::Option o = ff::settleOption(c.IFF);
    std::string text = written([&] { rec::writeFormFactorBlock(21, label, o); });
    EXPECT_EQ(text, top + c.messages + bottom) << c.IFF;
    EXPECT_EQ(o.IFF, c.IFFafter);
    EXPECT_EQ(o.IDIP, c.IDIP);
  }
}

TEST_F(ReportFiles, ScreenAnnouncementOfCodesFourAndFive) {
  EXPECT_EQ(written([] { rec::announceOption(21, 4); }), " F_1 + k F_2 = 0\n");
  EXPECT_EQ(written([] { rec::announceOption(21, 5); }), " -k F_2 /2/M = 0\n");
  for (int32_t code : {0, 2, 3, 6, -4}) EXPECT_EQ(written([&] { rec::announceOption(21, code); }), "");
}

}  // namespace
