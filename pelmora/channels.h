#pragma once
// pelmora's channels: each with its number, its file and the stages that use
// it.
#include "common/report.h"

namespace pelmora {

// The deck, opened by the main procedure and read by readDeck.
constexpr rec::Channel kDeck{10, "pelmora.in"};
// Standard output: writeHeader, writeColumnHeader, writePoint.
constexpr rec::Channel kScreen{6, ""};

}  // namespace pelmora
