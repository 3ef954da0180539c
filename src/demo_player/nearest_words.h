#pragma once
// Suggestions for a mistyped word: the candidates it was probably meant as.
#include <string>
#include <vector>

// Those one slip away (two for words longer than three letters; a swap of neighbours is
// one slip, case is ignored), or else those the word begins. Empty when none is near;
// in the candidates' order, each once.
std::vector<std::string> nearestWords(const std::string& word, const std::vector<std::string>& candidates);
