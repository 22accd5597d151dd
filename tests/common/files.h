#pragma once
// Whole files as text, and a fresh temporary working directory per test, for
// tests that check what a run leaves behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/records.h"

inline std::string slurp(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void spit(const std::string& name, const std::string& text) {
  std::ofstream f(name, std::ios::binary);
  f << text;
}

// Each test runs in a directory of its own, removed afterwards with every
// channel the test left connected (the standard ones stay). Death tests fork,
// so the child works in the same directory and the parent can read what it
// left.
class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "fast");
    old_ = std::filesystem::current_path();
    char tmpl[] = "/tmp/records-test-XXXXXX";
    dir_ = mkdtemp(tmpl);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    for (int u = 1; u < 100; ++u)
      if (u != 5 && u != 6) rec::close(u);
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path old_;
  std::string dir_;
};
