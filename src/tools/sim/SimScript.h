// A script: lines of "command arguments...", "#" starting a comment, blank lines ignored.
// Every line is checked before anything runs; a bad line is reported as "SOURCE:LINE: what".
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/SimCommand.h"

class SimScript {
public:
    // Reads and checks every line; on any bad line reports each to errors and returns nothing.
    static std::optional<SimScript> Compile(std::istream& in, const std::string& sourceName,
                                            std::ostream& errors);

    // Runs the lines in order until the end, a failing line (reported to errors) or the game's
    // quit. True unless a line failed.
    bool Run(SimContext& sim, std::ostream& errors) const;

    size_t lineCount() const { return _lines.size(); }
    // The number of the first line that runs `command`; 0 when none does.
    int FirstLineOf(std::string_view command) const;

    // The words of a line, comment removed.
    static std::vector<std::string> Words(const std::string& line);

private:
    struct Line {
        int number;
        SimAction action;
        const SimCommand* command;
    };
    static SimAction CompileLine(const std::vector<std::string>& words);
    void Report(std::ostream& errors, int lineNumber, const std::string& message) const;

    std::string _source;
    std::vector<Line> _lines;
};
