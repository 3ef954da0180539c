#include "demo_player/junit_report.h"

#include "demo_player/printable_text.h"
#include "demo_player/safe_file.h"

#include <charconv>
#include <ctime>

namespace {

// Seconds with three decimals and a point, whatever the locale.
std::string secondsText(double seconds)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 3).ptr;
    return std::string(text, end);
}

std::string localTimestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&now, &local))
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

std::string attribute(const char* name, const std::string& value)
{
    return " " + std::string(name) + "=\"" + value + "\"";
}

// The counts every level of the report carries.
std::string counts(const JunitOutcome& outcome, const std::string& time)
{
    return attribute("tests", "1") + attribute("failures", outcome.kind == JunitOutcome::Failed ? "1" : "0") +
           attribute("errors", outcome.kind == JunitOutcome::Error ? "1" : "0") + attribute("time", time);
}

} // namespace

std::string xmlText(const std::string& text)
{
    std::string escaped;
    for (const char c : printableText(text)) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

JunitReport::JunitReport(std::string path, std::string suite, std::string script)
    : reportPath(std::move(path)),
      suite(std::move(suite)),
      script(std::move(script)),
      timestamp(localTimestamp()),
      started(std::chrono::steady_clock::now())
{
}

std::string JunitReport::write(const JunitOutcome& outcome) const
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    return writeFileSafely(reportPath, xml(outcome, elapsed.count()));
}

std::string JunitReport::xml(const JunitOutcome& outcome, double seconds) const
{
    const std::string time = secondsText(seconds);
    const std::string name = xmlText(suite);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<testsuites" + attribute("name", name) + counts(outcome, time) + ">\n";
    text += "  <testsuite" + attribute("name", name) + counts(outcome, time) + attribute("skipped", "0") +
            attribute("timestamp", timestamp) + ">\n";
    text += "    <testcase" + attribute("name", xmlText(script)) + attribute("classname", name) +
            attribute("file", xmlText(script)) + attribute("time", time);
    if (outcome.kind == JunitOutcome::Passed)
        return text + "/>\n  </testsuite>\n</testsuites>\n";
    const char* element = outcome.kind == JunitOutcome::Failed ? "failure" : "error";
    const std::string message = xmlText(outcome.message);
    text += ">\n      <" + std::string(element) + attribute("message", message) +
            attribute("type", xmlText(outcome.type)) + ">" + message;
    for (const std::string& picture : outcome.pictures)
        text += "\nBild: " + xmlText(picture);
    text += "</" + std::string(element) + ">\n";
    // The form of attachment GitLab and Jenkins' attachments plugin pick up.
    if (!outcome.pictures.empty()) {
        text += "      <system-out>";
        for (const std::string& picture : outcome.pictures)
            text += "[[ATTACHMENT|" + xmlText(picture) + "]]\n";
        text += "</system-out>\n";
    }
    return text + "    </testcase>\n  </testsuite>\n</testsuites>\n";
}
