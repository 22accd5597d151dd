#pragma once
#include <string>

namespace rec {

// The 20-character reaction label appended to report headers: electromagnetic
// (IFLAG = 0) or weak, proton (nucleon index 1) or neutron, neutrino (SNU > 0)
// or antineutrino.
std::string reactionLabel(int IFLAG, int nucleon, double SNU);

}  // namespace rec
