#pragma once
// The page the showcase's HTML view shows: headings, styled text with a link, lists, a
// table and two pictures, one from a file and one embedded as a Base64 PNG.
#include <string>

std::string showcaseHtml();
