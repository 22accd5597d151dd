#pragma once
// Whole files as text, for tests that check what a run leaves behind.
#include <fstream>
#include <sstream>
#include <string>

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
