// The simulator's standard output carries JSON lines and nothing else. This takes the stream
// over: JSON lines go to the original standard output, and anything else the process prints
// there (a library's chatter) goes to standard error instead.
#pragma once

#include <cstdio>
#include <string>

class JsonOutput {
public:
    JsonOutput();
    ~JsonOutput();
    JsonOutput(const JsonOutput&) = delete;
    JsonOutput& operator=(const JsonOutput&) = delete;

    // Writes the line and a newline, and flushes so a reader sees each line at once.
    void WriteLine(const std::string& line);

private:
    std::FILE* _out = nullptr;
};
