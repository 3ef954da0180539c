#include "demo/showcase_html.h"

namespace {

// A 24 x 24 RGB checkerboard of 6-pixel squares, blue (60, 110, 220) at the top left
// and red (220, 60, 60).
const char* const checkerboardPng = "iVBORw0KGgoAAAANSUhEUgAAABgAAAAYCAIAAABvFaqvAAAABmJLR0QA/wD/"
                                    "AP+"
                                    "gvaeTAAAAPklEQVQ4jWO0ybvDgAoWnEtAE0kwWkBQDRMDlcCoQYQB4x0bGzQhYuIIU83g89owNohxNK8NQ"
                                    "YNG89pQNAgAsqgX4ZmHz0cAAAAASUVORK5CYII=";

} // namespace

// No white space between the blocks: in this markup it would make blocks of its own.
std::string showcaseHtml()
{
    return std::string("<h1>Überschrift 1</h1><h2>Überschrift 2</h2><h3>Überschrift 3</h3>"
                       "<p>Etwas <b>fetter</b>, <i>kursiver</i>, <u>unterstrichener</u> und "
                       "<font color=\"#cc0000\">roter</font> Text mit einem "
                       "<a href=\"https://www.example.org/tamsel\">Link</a>.<br>"
                       "Text mit der Maus markieren, Strg+C kopiert ihn.</p>"
                       "<ul><li>Erster Punkt</li><li>Zweiter Punkt</li></ul>"
                       "<ol><li>Schritt eins</li><li>Schritt zwei</li></ol>"
                       "<table border=\"1\" cellpadding=\"6\">"
                       "<tr><th>Spalte A</th><th>Spalte B</th></tr>"
                       "<tr><td>1</td><td>2</td></tr></table>"
                       "<p>Bild aus einer Datei:</p><img src=\"fobrin_small.png\">"
                       "<p>Bild als Base64 im Text:</p><img src=\"data:image/png;base64,") +
           checkerboardPng + "\">";
}
