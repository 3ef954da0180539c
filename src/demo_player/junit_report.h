#pragma once
// A JUnit XML report of a script run, as Jenkins, GitLab and GitHub's test reporters read
// it: one test suite named after the program, holding one test case named after the
// script, with the run's time; a run that did not pass carries a failure (a check failed
// or the time limit came) or an error (the run ended some other way) with the message as
// standard error shows it, and the pictures written for it as attachments.
#include <chrono>
#include <string>
#include <vector>

struct JunitOutcome {
    enum Kind { Passed, Failed, Error };
    Kind kind = Passed;
    std::string type;    // what kind of failure or error, in a word
    std::string message; // FILE:LINE: message
    std::vector<std::string> pictures;
};

class JunitReport {
public:
    // The run's time counts from here.
    JunitReport(std::string path, std::string suite, std::string script);

    const std::string& path() const { return reportPath; }
    // The report of the run so far, written safely; "" on success, else the reason.
    std::string write(const JunitOutcome& outcome) const;
    std::string xml(const JunitOutcome& outcome, double seconds) const;

private:
    std::string reportPath;
    std::string suite;
    std::string script;
    std::string timestamp; // of the start, local time in ISO 8601
    std::chrono::steady_clock::time_point started;
};

// Text for XML attributes and content: escaped as printableText, then the characters XML
// gives a meaning, so that any bytes make a well-formed document.
std::string xmlText(const std::string& text);
