#!/usr/bin/env python3
"""Checks a JUnit report as CI readers need it.

    check_junit.py REPORT OUTCOME [TEXT...]

OUTCOME is passed, failure or error. The report must parse as XML and hold testsuites,
one testsuite and one testcase with the attributes Jenkins, GitLab and GitHub's
reporters read, counts that agree with the outcome, and for failure or error that
element with a message; every TEXT must appear in the element's message or text.
"""
import sys
import xml.etree.ElementTree as ElementTree


def fail(reason):
    print(f"{sys.argv[1]}: {reason}", file=sys.stderr)
    sys.exit(1)


def seconds(element, what):
    try:
        value = float(element.get("time", ""))
    except ValueError:
        fail(f"{what} has no time in seconds")
    if value < 0:
        fail(f"{what} has a negative time")


def main():
    path, outcome, texts = sys.argv[1], sys.argv[2], sys.argv[3:]
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        fail(f"no report: {error}")
    if root.tag != "testsuites":
        fail(f"root is {root.tag}, not testsuites")
    suites = root.findall("testsuite")
    if len(suites) != 1:
        fail(f"{len(suites)} test suites")
    suite = suites[0]
    cases = suite.findall("testcase")
    if len(cases) != 1:
        fail(f"{len(cases)} test cases")
    case = cases[0]
    for element, what in ((root, "testsuites"), (suite, "testsuite"), (case, "testcase")):
        seconds(element, what)
    for attribute in ("name", "classname"):
        if not case.get(attribute):
            fail(f"testcase without {attribute}")
    if not suite.get("name") or not suite.get("timestamp"):
        fail("testsuite without name or timestamp")
    failures = case.findall("failure")
    errors = case.findall("error")
    expected = {"passed": (0, 0), "failure": (1, 0), "error": (0, 1)}[outcome]
    if (len(failures), len(errors)) != expected:
        fail(f"{len(failures)} failures and {len(errors)} errors for a run that ended in {outcome}")
    for element in (root, suite):
        counts = (element.get("tests"), element.get("failures"), element.get("errors"))
        if counts != ("1", str(expected[0]), str(expected[1])):
            fail(f"{element.tag} counts {counts}")
    if outcome == "passed":
        return
    found = (failures + errors)[0]
    message = found.get("message", "")
    if not message:
        fail(f"{outcome} without a message")
    for text in texts:
        if text not in message and text not in (found.text or ""):
            fail(f"{outcome} lacks {text!r}: {message!r}")


main()
