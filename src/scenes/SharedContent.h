// The game's content, read and checked once per run: it never changes while
// the game runs, so every scene load after the first is quick. Each content
// error is logged once.
#pragma once

#include "content/ContentLibrary.h"

namespace tf {

const ContentLibrary& GameContent();

}  // namespace tf
