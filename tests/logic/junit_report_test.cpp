// The JUnit report's text: its counts by outcome and text of any bytes kept well-formed.
// The e2e runs read whole reports with an XML parser (tests/e2e/check_junit.py).
#include "demo_player/junit_report.h"

#include <gtest/gtest.h>

namespace {

TEST(JunitReportTest, theOutcomeGivesTheCountsAndTheElement)
{
    const JunitReport report("/tmp/bericht.xml", "tamsel-demo", "tour.script");
    const struct {
        JunitOutcome outcome;
        const char* counts;
        const char* element; // "" for none
    } cases[] = {
        {{JunitOutcome::Passed, "", "", {}}, "tests=\"1\" failures=\"0\" errors=\"0\"", ""},
        {{JunitOutcome::Failed, "Zeitlimit", "tour.script:3: Zeitlimit", {}},
         "tests=\"1\" failures=\"1\" errors=\"0\"",
         "<failure message=\"tour.script:3: Zeitlimit\" type=\"Zeitlimit\">tour.script:3: Zeitlimit</failure>"},
        {{JunitOutcome::Error, "Display", "tour.script:1: weg", {}},
         "tests=\"1\" failures=\"0\" errors=\"1\"",
         "<error message=\"tour.script:1: weg\" type=\"Display\">"},
    };
    for (const auto& c : cases) {
        const std::string xml = report.xml(c.outcome, 4.2);
        EXPECT_NE(xml.find(std::string("<testsuites name=\"tamsel-demo\" ") + c.counts + " time=\"4.200\">"),
                  std::string::npos)
            << xml;
        EXPECT_NE(xml.find(std::string("<testsuite name=\"tamsel-demo\" ") + c.counts), std::string::npos) << xml;
        EXPECT_NE(xml.find("<testcase name=\"tour.script\" classname=\"tamsel-demo\" file=\"tour.script\" "
                           "time=\"4.200\""),
                  std::string::npos)
            << xml;
        EXPECT_EQ(xml.find("<failure") != std::string::npos || xml.find("<error") != std::string::npos,
                  *c.element != '\0')
            << xml;
        EXPECT_NE(xml.find(c.element), std::string::npos) << xml;
    }
}

TEST(JunitReportTest, picturesAreNamedAndAttached)
{
    const JunitReport report("/tmp/bericht.xml", "demo", "a.script");
    const std::string xml =
        report.xml({JunitOutcome::Failed, "Fehlschlag", "a.script:2: x", {"/b/knopf-diff.png", "/b/f.png"}}, 1);
    EXPECT_NE(xml.find(">a.script:2: x\nBild: /b/knopf-diff.png\nBild: /b/f.png</failure>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<system-out>[[ATTACHMENT|/b/knopf-diff.png]]\n[[ATTACHMENT|/b/f.png]]\n</system-out>"),
              std::string::npos)
        << xml;
}

TEST(XmlTextTest, anyBytesBecomeWellFormedText)
{
    EXPECT_EQ(xmlText("<a href=\"x\">&amp;</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt;");
    // Control characters and broken UTF-8 are not allowed in XML: they are spelt out.
    EXPECT_EQ(xmlText(std::string("a\0b\x1b\xff\n", 6)), "a\\x00b\\x1B\\xFF\\n");
    EXPECT_EQ(xmlText("Größe"), "Größe");
}

} // namespace
