#pragma once
// Helpers for samples: a header whose opening comment names no class of its own.
#include "sample.h"

int sampleTotal();
