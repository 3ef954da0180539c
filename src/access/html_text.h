#pragma once
// The text of an HTML view as a client reads it, the words of each fragment in order
// with what copying puts between them, and where each link lies in it.
#include <string>
#include <vector>

class GuiHtmlBox;

struct HtmlTextLink {
    int start = 0; // characters of the text
    int end = 0;
    std::string words;
    std::string target;
    std::size_t firstBox = 0; // of the view's link boxes
};

struct HtmlText {
    std::string text;
    std::vector<HtmlTextLink> links;
};

HtmlText htmlText(const GuiHtmlBox& box);
