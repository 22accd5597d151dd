#pragma once
// Field formatters of the record writers: one value into the characters of
// one field. Pure functions: no channel, no file.
#include <cstdint>
#include <string>

namespace rec {

// Field codes on output.
std::string formatI(int32_t v, int w, int m = -1);  // Iw (m < 0) and Iw.m
std::string formatF(double v, int w, int d);        // Fw.d
std::string formatE(double v, int w, int d);        // Ew.d

// Items of the free-format writer, each with its leading blank.
std::string listInt(int32_t v);     // " 42", " -7"
std::string listDouble(double v);   // "  100.", " -3.2", "  1.E-05"

}  // namespace rec
