#pragma once
// Sample: what a header's opening comment says about its class, with "&&", 50 % and
// <tamsel/x.h> as written, and `a && b` as code.
#include <string>

// Kinds of sample.
enum SampleKind {
    SAMPLE_PLAIN = 0, // a plain one
    SAMPLE_FANCY = 1, // a fancy one
};

// A note about what follows, not about any one declaration.

class Sample {
public:
    // Greets name, with a backslash \, a #hash and *stars*.
    std::string greet(const std::string& name) const
    {
        // Inside the body.
        return "Hello, " + name;
    }
    int count = 0; // how many greetings

private:
    // The last name greeted.
    std::string last;
};

// A free function's contract.
int sampleCount();
